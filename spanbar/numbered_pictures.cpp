// The numbered scale: Image1 holds unit ticks 0 to 7, Image2 carries the scale
// on from column 558 to unit tick 9.
#include <array>

#include "ruler/scale/numbered_ticks.h"
#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"
#include "spanbar/scale_pictures.h"

namespace spanbar {

namespace {

using namespace ruler::scale_colors;
using ruler::Bitmap;
using ruler::ScaleStrip;

constexpr int height = 49;
constexpr int main_width = 579;
constexpr int extension_first = 558;
constexpr int extension_width = 187;
constexpr int last_unit = 9;
constexpr int digit_top = 20;

// First column of each digit's cell. The digits 2 to 4 stand one column
// further left against their ticks than 5 to 8; 0 and 9 end on the scale's ends.
constexpr std::array<int, 10> digit_columns{0, 80, 162, 245, 327, 411, 494, 576, 659, 739};
// In the short ruler the 7 is pushed in to end on the last column.
constexpr int end_seven_column = 573;

// The 1 is the narrow form: its stem sits on the tick, not beside it.
ruler::Glyph digit_glyph(int k) {
    const ruler::Glyph glyph = ruler::large_digit(k);
    return k == 1 ? glyph.columns(1, 4) : glyph;
}

void draw_ticked_piece(Bitmap& picture, int first, int width) {
    picture.fill({0, 0, width, height}, white);
    ScaleStrip strip(picture, {width, height}, ruler::ScaleDirection::horizontal, first);
    ruler::draw_fine_band(strip);
    for (int k = 0; k <= last_unit; ++k) ruler::draw_unit_tick(strip, k);
    for (int k = 0; k < last_unit; ++k) {
        // Counted back from the next unit tick, so an 83-pixel unit's longer half comes first.
        ruler::draw_half_tick(strip, ruler::unit_tick(k + 1) - 41);
        ruler::draw_inner_ticks(strip, k);
    }
}

void draw_digit_cell(Bitmap& picture, int first, int k) {
    ruler::draw_glyph_cell(picture, {digit_columns[static_cast<std::size_t>(k)] - first, digit_top},
                           digit_glyph(k), black, white);
}

void paint_column(Bitmap& picture, int x, ruler::Rgb colour) {
    picture.fill({x, 0, x + 1, height}, colour);
}

void draw_main_piece(Bitmap& picture) {
    draw_ticked_piece(picture, 0, main_width);
    paint_column(picture, 0, black);
    for (int k = 0; k <= 6; ++k) draw_digit_cell(picture, 0, k);
    ruler::draw_glyph(picture, {end_seven_column, digit_top}, digit_glyph(7), black);
    const int end = main_width - 1;
    paint_column(picture, end, black);
    picture.set_pixel(end, 19, white);
    picture.set_pixel(end, 22, white);
}

void draw_extension_piece(Bitmap& picture) {
    draw_ticked_piece(picture, extension_first, extension_width);
    paint_column(picture, extension_width - 1, black);
    for (int k = 7; k <= 9; ++k) draw_digit_cell(picture, extension_first, k);
}

}  // namespace

const ruler::PictureDrawing numbered_main_piece{{main_width, height}, draw_main_piece};
const ruler::PictureDrawing numbered_extension_piece{{extension_width, height},
                                                     draw_extension_piece};

}  // namespace spanbar
