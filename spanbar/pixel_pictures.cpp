// The pixel scale: Image3 counts pixels 1 to 500, Image4 carries the count on
// from column 491 to 800.
#include <string>

#include "ruler/scale/pixel_marks.h"
#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"
#include "spanbar/scale_pictures.h"

namespace spanbar {

namespace {

using namespace ruler::scale_colors;
using ruler::Bitmap;
using ruler::ScaleStrip;

constexpr int height = 57;
constexpr int main_width = 500;
constexpr int extension_first = 491;
constexpr int extension_width = 309;
constexpr int last_count = 800;

// Rows of the labels, top to bottom.
constexpr int tens_top = 10;
constexpr int zero_top = 16;
constexpr int lower_tens_top = 36;
constexpr int lower_zero_top = 42;
constexpr int centre_label_top = 26;
constexpr int end_label_top = 20;
constexpr int end_label_step = 6;

// How far the long marks reach in from each edge, stopping short of their labels.
constexpr int hundred_mark_reach = 24;
constexpr int end_mark_reach = 18;

constexpr ruler::Point pixels_word_at{39, 26};

void draw_ten_pixel_label(Bitmap& picture, int x, int count) {
    // Only the tens digit: 110 reads as 10 does.
    const char tens = static_cast<char>('0' + count / 10 % 10);
    const ruler::Glyph digit = ruler::small_glyph(tens);
    const ruler::Glyph zero = ruler::small_glyph('0');
    for (int top : {tens_top, lower_tens_top}) {
        ruler::draw_glyph(picture, {ruler::centred_left(x, digit.width()), top}, digit, black);
    }
    for (int top : {zero_top, lower_zero_top}) {
        ruler::draw_glyph(picture, {ruler::centred_left(x, zero.width()), top}, zero, black);
    }
}

void draw_centre_label(Bitmap& picture, int x, int count) {
    const std::string text = std::to_string(count);
    const int left = ruler::centred_left(x, ruler::small_text_width(text));
    ruler::draw_small_text(picture, {left, centre_label_top}, text, black);
}

// The last column's number, written downwards and ending on the column; the
// end mark stops short of it, so the column parts around every digit.
void draw_end_label(Bitmap& picture, int x, int count) {
    int top = end_label_top;
    for (char c : std::to_string(count)) {
        const ruler::Glyph digit = ruler::small_glyph(c);
        ruler::draw_glyph_cell(picture, {x - digit.width() + 1, top}, digit, black, white);
        top += end_label_step;
    }
}

void draw_pixel_piece(Bitmap& picture, int first, int width) {
    picture.fill({0, 0, width, height}, white);
    ScaleStrip strip(picture, {width, height}, ruler::ScaleDirection::horizontal, first);
    const int first_odd = strip.first() | 1;
    for (int position = first_odd; position <= strip.last(); position += 2) {
        ruler::draw_two_pixel_tick(strip, position, position == 1 ? red : black);
    }
    for (int count = 10; count <= last_count; count += 10) {
        const int position = ruler::pixel_mark_position(count);
        if (position < strip.first() || position > strip.last()) continue;
        const int x = position - first;
        if (position == strip.last()) {
            ruler::draw_long_mark(strip, position, end_mark_reach);
            draw_end_label(picture, x, count);
        } else if (count % 100 == 0) {
            ruler::draw_long_mark(strip, position, hundred_mark_reach);
            draw_centre_label(picture, x, count);
        } else {
            ruler::draw_ten_pixel_mark(strip, position);
            draw_ten_pixel_label(picture, x, count);
        }
    }
}

void draw_main_piece(Bitmap& picture) {
    draw_pixel_piece(picture, 0, main_width);
    picture.fill({0, 0, 1, height}, black);
    ruler::draw_small_text(picture, pixels_word_at, "PIXELS", blue);
}

void draw_extension_piece(Bitmap& picture) {
    draw_pixel_piece(picture, extension_first, extension_width);
}

}  // namespace

const ruler::PictureDrawing pixel_main_piece{{main_width, height}, draw_main_piece};
const ruler::PictureDrawing pixel_extension_piece{{extension_width, height}, draw_extension_piece};

}  // namespace spanbar
