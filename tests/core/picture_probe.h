// Reading a ruler's face back: colours as letters, text by its glyphs, and the
// pictures as they show in each state with the buttons lifted off.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "ruler/pixels.h"
#include "ruler/scale/scale_fonts.h"

namespace ruler::testing {

// '.' white, '#' black, 'g' grey, 'r' red, 'b' blue, '?' anything else.
char colour_letter(Rgb colour);
std::string column_text(const Bitmap& bitmap, int x, int top, int count);
std::string row_text(const Bitmap& bitmap, int y, int left, int count);
// `length` letters of `fill`, with `letter` at each of `at`.
std::string line_of(int length, char fill, std::initializer_list<int> at = {}, char letter = '.');

bool is_scale_colour(Rgb colour);
// The ten pixels from the edge at a pixel-scale position, by the count it
// closes: a 100-pixel, 10-pixel or 2-pixel mark (red on position 1), or nothing.
std::string pixel_mark_edge(int position);
// The smallest rectangle holding every pixel of `colour` inside `area`.
std::optional<Rect> bounds_of(const Bitmap& bitmap, Rect area, Rgb colour);

// How a glyph or a small-font text looks in colour letters: `ink` where it has
// ink, '.' elsewhere, the characters of a text one '.' column apart.
std::vector<std::string> glyph_rows(const Glyph& glyph, char ink = '#');
std::vector<std::string> small_text_rows(std::string_view text, char ink = '#');
// The colour letters of `size` pixels from `top_left`, row by row.
std::vector<std::string> rows_at(const Bitmap& bitmap, Point top_left, Size size);

::testing::AssertionResult all_white(const Bitmap& bitmap, Rect area);

// A ruler state reached from the start by clicking the length and scale switches.
struct RulerState {
    const char* name;
    std::vector<RulerButton> clicks;
};
inline const RulerState numbered_short{"numbered, short", {}};
inline const RulerState numbered_long{"numbered, lengthened", {RulerButton::length}};
inline const RulerState pixel_short{"pixel, short", {RulerButton::scale}};
inline const RulerState pixel_long{"pixel, lengthened", {RulerButton::scale, RulerButton::length}};
inline const RulerState all_states[] = {numbered_short, numbered_long, pixel_short, pixel_long};

// A picture drawn alone on a bitmap of its size, which starts in a colour no
// picture has, so that a pixel the picture leaves unpainted shows.
Bitmap drawn_alone(const PictureDrawing& picture);

// The composed client area with the buttons hidden, so the pictures show whole.
Bitmap face_without_buttons(TRulerForm& form);

template <class Running>
Bitmap bare_face(const RulerState& state) {
    Running ruler;
    for (RulerButton button : state.clicks) ruler.click(button);
    return face_without_buttons(*ruler.form);
}

}  // namespace ruler::testing
