// The tool buttons' pictures as letter grids: per strip a normal cell and a
// disabled cell of 16 x 16.
#pragma once

#include <array>
#include <string_view>

#include "ruler/buttons/letter_grid.h"

namespace ruler {

using CellArt = std::array<std::string_view, 16>;

struct StripArt {
    CellArt normal;
    CellArt disabled;
};

inline constexpr std::array<LetterColour, 7> glyph_palette{{
    {'.', {192, 192, 192}},  // silver, the background of every strip
    {'N', {0, 0, 128}},
    {'B', {0, 0, 255}},
    {'A', {0, 128, 255}},
    {'C', {0, 41, 240}},
    {'Y', {255, 255, 0}},
    {'R', {255, 0, 0}},
}};

constexpr bool is_strip_art(const StripArt& art) {
    return is_letter_grid(art.normal, 16, glyph_palette) &&
           is_letter_grid(art.disabled, 16, glyph_palette);
}

inline constexpr CellArt empty_cell{
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
};

// Both programs'; each program has its own BitBtn5 and BitBtn8.
extern const StripArt nudge_left_art;    // BitBtn1
extern const StripArt nudge_right_art;   // BitBtn2
extern const StripArt nudge_up_art;      // BitBtn3
extern const StripArt nudge_down_art;    // BitBtn4
extern const StripArt quit_art;          // BitBtn6
extern const StripArt stay_on_top_art;   // BitBtn7
extern const StripArt scale_switch_art;  // BitBtn9

}  // namespace ruler
