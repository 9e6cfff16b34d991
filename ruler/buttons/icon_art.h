// A program icon as a letter grid: a navy square crossed by a small ruler.
#pragma once

#include <array>
#include <string_view>

#include "ruler/buttons/letter_grid.h"

namespace ruler {

using IconArt = std::array<std::string_view, 16>;

// The odd near-colours are the picture's own.
inline constexpr std::array<LetterColour, 11> icon_palette{{
    {'a', {0, 0, 128}},
    {'b', {255, 255, 0}},
    {'c', {192, 192, 192}},
    {'d', {1, 1, 128}},
    {'e', {192, 192, 191}},
    {'f', {190, 190, 191}},
    {'g', {254, 254, 2}},
    {'h', {193, 193, 190}},
    {'i', {193, 193, 189}},
    {'j', {192, 192, 190}},
    {'k', {193, 193, 188}},
}};

constexpr bool is_icon_art(const IconArt& art) { return is_letter_grid(art, 16, icon_palette); }

// 16 x 16, every pixel opaque.
inline Bitmap icon_from(const IconArt& art) {
    Bitmap icon(16, 16);
    draw_letters(icon, {0, 0}, art, icon_palette);
    return icon;
}

}  // namespace ruler
