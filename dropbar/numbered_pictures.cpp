// The numbered scale: Image2 holds units 0 to 4 from the top, Image1 carries the
// scale on from client row 320 to unit tick 7.
#include <algorithm>

#include "dropbar/end_line.h"
#include "dropbar/scale_pictures.h"
#include "ruler/scale/numbered_ticks.h"
#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"

namespace dropbar {

namespace {

using namespace ruler::scale_colors;
using ruler::Bitmap;
using ruler::ScaleStrip;

constexpr int width = 49;
constexpr int main_height = 331;
constexpr int extension_first = 320;
constexpr int extension_height = 259;
constexpr int last_unit = 7;
constexpr int digit_left = 21;
constexpr int half_tick_distance = 41;

// Centred on its unit tick, or pushed in to lie wholly inside the picture
// where the tick is the picture's first or last row.
void draw_number(Bitmap& picture, int height, int y, int k) {
    const ruler::Glyph digit = ruler::large_digit(k);
    const int top = std::clamp(y - digit.height() / 2, 0, height - digit.height());
    ruler::draw_glyph(picture, {digit_left, top}, digit, black);
    if (y == 0 || y == height - 1) {
        draw_end_line(picture, y, 0, width - 1, digit_left, ruler::ink_row(digit, y - top));
    }
}

void draw_numbered_piece(Bitmap& picture, int first, int height) {
    picture.fill({0, 0, width, height}, white);
    ScaleStrip strip(picture, {width, height}, ruler::ScaleDirection::vertical, first);
    ruler::draw_fine_band(strip);
    for (int k = 0; k <= last_unit; ++k) ruler::draw_unit_tick(strip, k);
    for (int k = 0; k < last_unit; ++k) {
        // Counted down from the unit's own tick, so an 83-pixel unit's longer half comes last.
        ruler::draw_half_tick(strip, ruler::unit_tick(k) + half_tick_distance);
        ruler::draw_inner_ticks(strip, k);
    }
    for (int k = 0; k <= last_unit; ++k) {
        const int y = ruler::unit_tick(k) - first;
        if (y >= 0 && y < height) draw_number(picture, height, y, k);
    }
}

void draw_main_piece(Bitmap& picture) { draw_numbered_piece(picture, 0, main_height); }

void draw_extension_piece(Bitmap& picture) {
    draw_numbered_piece(picture, extension_first, extension_height);
}

}  // namespace

const ruler::PictureDrawing numbered_main_piece{{width, main_height}, draw_main_piece};
const ruler::PictureDrawing numbered_extension_piece{{width, extension_height},
                                                     draw_extension_piece};

}  // namespace dropbar
