/*
 * Draws both programs' icons from one letter grid, so a change to the grid changes both. The grid
 * is checked at compile time, painted into a bitmap, and either returned as it is or turned a
 * quarter.
 */
#include <array>
#include <string_view>

#include "ruler/buttons/glyph_strips.h"
#include "ruler/buttons/letter_grid.h"

namespace ruler {

namespace {

// A navy square crossed by a small ruler; the odd near-colours are the picture's own.
constexpr std::array<LetterColour, 11> icon_palette{{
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

constexpr std::array<std::string_view, 16> spanbar_icon_art{
    "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "dddddddddddddddd",
    "ecececececececec", "acaeaeaeahahaiac", "aeajajajaiaiakae", "bbbbbbbbbbbbbbbb",
    "bgbgbgbgbgbgbgbg", "acaeaeaeahahaiac", "acacacacacacacac", "ffffffffffffffff",
    "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa",
};
// Keeps draw_letters from throwing at run time, since every letter is known to have a colour.
static_assert(is_letter_grid(spanbar_icon_art, 16, icon_palette));

// Width and height swap. The top row of the result is the picture's right-hand column: in a 16 x
// 16 picture, pixel (15, 0) lands at (0, 0) and pixel (0, 0) at (0, 15).
Bitmap turned_anticlockwise(const Bitmap& picture) {
    Bitmap turned(picture.height(), picture.width());
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            turned.set_pixel(x, y, picture.pixel(picture.width() - 1 - y, x));
        }
    }
    return turned;
}

}  // namespace

Bitmap program_icon(Program program) {
    Bitmap spanbar_icon(16, 16);
    draw_letters(spanbar_icon, {0, 0}, spanbar_icon_art, icon_palette);
    // The vertical ruler's icon stands the horizontal one on its end.
    return program == Program::Spanbar ? spanbar_icon : turned_anticlockwise(spanbar_icon);
}

}  // namespace ruler
