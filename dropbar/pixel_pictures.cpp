// The pixel scale: Image3 counts pixels 1 to 400 from the top, Image4 carries
// the count on from client row 393 to 600.
#include <string>

#include "dropbar/end_line.h"
#include "dropbar/scale_pictures.h"
#include "ruler/scale/pixel_marks.h"
#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"

namespace dropbar {

namespace {

using namespace ruler::scale_colors;
using ruler::Bitmap;
using ruler::ScaleStrip;

constexpr int width = 57;
constexpr int main_height = 400;
constexpr int extension_first = 393;
constexpr int extension_height = 207;

// Columns of the labels: two-digit labels in both label columns, centre labels
// and "PIXELS" on the middle column.
constexpr int left_label_first = 11;
constexpr int right_label_last = 45;
constexpr int middle_column = 28;
// 100-pixel marks stop short of the centre strip.
constexpr int hundred_mark_reach = 20;
constexpr int label_half_height = 2;

constexpr int pixels_word_top = 31;
constexpr int letter_step = 6;

void draw_ten_pixel_label(Bitmap& picture, int y, int count) {
    // The tens digit of the count within its hundred: 110 reads as 10 does.
    const std::string text{static_cast<char>('0' + count / 10 % 10), '0'};
    const int top = y - label_half_height;
    ruler::draw_small_text(picture, {left_label_first, top}, text, black);
    ruler::draw_small_text(picture, {right_label_last - ruler::small_text_width(text) + 1, top},
                           text, black);
}

// Centred on its mark, or standing on it where the mark is the picture's last row.
void draw_centre_label(Bitmap& picture, int height, int y, int count) {
    const std::string text = std::to_string(count);
    const int last_row = height - 1;
    const int top = y == last_row ? y - 2 * label_half_height : y - label_half_height;
    ruler::draw_small_text(picture,
                           {ruler::centred_left(middle_column, ruler::small_text_width(text)), top},
                           text, black);
}

void draw_pixel_piece(Bitmap& picture, int first, int height) {
    picture.fill({0, 0, width, height}, white);
    ScaleStrip strip(picture, {width, height}, ruler::ScaleDirection::vertical, first);
    for (int y = 0; y < height; ++y) {
        const int row = first + y;
        const int count = row + 1;
        if (row == 0) {
            strip.paint(row, 0, width - 1, black);
        } else if (count % 2 == 1) {
            continue;
        } else if (count % 100 == 0) {
            ruler::draw_long_mark(strip, row, hundred_mark_reach);
            draw_centre_label(picture, height, y, count);
        } else if (count % 10 == 0) {
            ruler::draw_ten_pixel_mark(strip, row);
            draw_ten_pixel_label(picture, y, count);
        } else {
            ruler::draw_two_pixel_tick(strip, row, row == 1 ? red : black);
        }
    }
}

// The last mark becomes the ruler's bottom edge, broken around the foot of "400".
void draw_bottom_end_line(Bitmap& picture) {
    const int y = main_height - 1;
    const std::string text = std::to_string(y + 1);
    const int text_first = ruler::centred_left(middle_column, ruler::small_text_width(text));
    // The label stands on the row, so the row is its last.
    draw_end_line(picture, y, 2, width - 3, text_first,
                  ruler::small_text_ink_row(text, 2 * label_half_height));
}

// Stacked downwards, each letter centred on the middle column.
void draw_pixels_word(Bitmap& picture) {
    int top = pixels_word_top;
    for (char letter : std::string_view("PIXELS")) {
        const ruler::Glyph glyph = ruler::small_glyph(letter);
        ruler::draw_glyph(picture, {ruler::centred_left(middle_column, glyph.width()), top}, glyph,
                          blue);
        top += letter_step;
    }
}

void draw_main_piece(Bitmap& picture) {
    draw_pixel_piece(picture, 0, main_height);
    draw_bottom_end_line(picture);
    draw_pixels_word(picture);
}

void draw_extension_piece(Bitmap& picture) {
    draw_pixel_piece(picture, extension_first, extension_height);
}

}  // namespace

const ruler::PictureDrawing pixel_main_piece{{width, main_height}, draw_main_piece};
const ruler::PictureDrawing pixel_extension_piece{{width, extension_height}, draw_extension_piece};

}  // namespace dropbar
