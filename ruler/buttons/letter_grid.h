// Pictures written as letter grids, one letter a pixel and one string a row,
// so that the source itself shows the picture.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ruler/pixels.h"

namespace ruler {

struct LetterColour {
    char letter;
    Rgb colour;
};

using LetterRows = std::span<const std::string_view>;
using Palette = std::span<const LetterColour>;

constexpr std::optional<Rgb> colour_of(char letter, Palette palette) {
    for (const LetterColour& entry : palette) {
        if (entry.letter == letter) return entry.colour;
    }
    return std::nullopt;
}

// Meant for static_assert, so that a mistyped row fails the build.
constexpr bool is_letter_grid(LetterRows rows, std::size_t width, Palette palette) {
    for (std::string_view row : rows) {
        if (row.size() != width) return false;
        for (char letter : row) {
            if (!colour_of(letter, palette)) return false;
        }
    }
    return true;
}

// Draws the grid with its first letter at `at`.
void draw_letters(Bitmap& target, Point at, LetterRows rows, Palette palette);

}  // namespace ruler
