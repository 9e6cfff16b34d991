/*
 * Turns bitmaps into short strings and rectangles that a test can compare and that stay readable
 * in a failure message. Pixels read from a face pass through one colour alphabet, and the glyph
 * helpers build expected text in that same alphabet, so the two can be compared directly. Areas
 * are half-open: the right and bottom edges are not read. Most helpers only read what they are
 * given, but the one that hides the buttons changes the form passed to it.
 */
#include "tests/core/picture_probe.h"

#include <algorithm>

#include "ruler/scale/scale_colors.h"

namespace ruler::testing {

// A colour outside the five named ones becomes '?' rather than an error, so a stray pixel shows up
// at its place in the compared string.
char colour_letter(Rgb colour) {
    using namespace scale_colors;
    if (colour == white) return '.';
    if (colour == black) return '#';
    if (colour == grey) return 'g';
    if (colour == red) return 'r';
    if (colour == blue) return 'b';
    return '?';
}

std::string column_text(const Bitmap& bitmap, int x, int top, int count) {
    std::string text;
    for (int y = top; y < top + count; ++y) text += colour_letter(bitmap.pixel(x, y));
    return text;
}

std::string row_text(const Bitmap& bitmap, int y, int left, int count) {
    std::string text;
    for (int x = left; x < left + count; ++x) text += colour_letter(bitmap.pixel(x, y));
    return text;
}

std::string line_of(int length, char fill, std::initializer_list<int> at, char letter) {
    std::string line(static_cast<std::size_t>(length), fill);
    // The checked at() throws for a position outside the line. A negative one becomes a huge
    // unsigned index and throws too, while a repeated position just writes the same letter again.
    for (int i : at) line.at(static_cast<std::size_t>(i)) = letter;
    return line;
}

bool is_scale_colour(Rgb colour) {
    return std::find(scale_colors::all.begin(), scale_colors::all.end(), colour) !=
           scale_colors::all.end();
}

std::string pixel_mark_edge(int position) {
    // Positions start at 0 and a mark stands on the last pixel of its group, so position 9 closes
    // a count of 10 and position 99 a count of 100.
    const int count = position + 1;
    // The longest mark must be tested first, because 100 is also divisible by 10 and by 2.
    // Position 0 has count 1 and falls through to the blank edge.
    if (count % 100 == 0) return "#g########";
    if (count % 10 == 0) return "#grrrrrrr.";
    if (count % 2 == 0) return position == 1 ? ".rrr......" : ".###......";
    return "..........";
}

std::optional<Rect> bounds_of(const Bitmap& bitmap, Rect area, Rgb colour) {
    std::optional<Rect> found;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (bitmap.pixel(x, y) != colour) continue;
            // The first match seeds a one-pixel rectangle, and an area without the colour returns
            // an empty optional. Matches at (4, 3) and then (2, 5) grow {4, 3, 5, 4} into {2, 3,
            // 5, 6}.
            if (!found) found = Rect{x, y, x + 1, y + 1};
            found = Rect{std::min(found->left, x), std::min(found->top, y),
                         std::max(found->right, x + 1), std::max(found->bottom, y + 1)};
        }
    }
    return found;
}

std::vector<std::string> glyph_rows(const Glyph& glyph, char ink) {
    std::vector<std::string> rows;
    for (int row = 0; row < glyph.height(); ++row) {
        std::string line;
        for (int column = 0; column < glyph.width(); ++column) {
            line += glyph.ink(column, row) ? ink : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> small_text_rows(std::string_view text, char ink) {
    // The height is fixed at five rows: a shorter glyph makes glyph.at throw, and rows beyond the
    // fifth would be dropped. An empty text gives five empty strings.
    std::vector<std::string> rows(5);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::vector<std::string> glyph = glyph_rows(small_glyph(text[i]), ink);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The gap goes before each glyph except the first, so no blank column trails the text;
            // two glyphs 3 wide give rows of 7.
            rows[row] += (i == 0 ? "" : ".") + glyph.at(row);
        }
    }
    return rows;
}

std::vector<std::string> rows_at(const Bitmap& bitmap, Point top_left, Size size) {
    std::vector<std::string> rows;
    for (int y = top_left.y; y < top_left.y + size.height; ++y) {
        rows.push_back(row_text(bitmap, y, top_left.x, size.width));
    }
    return rows;
}

::testing::AssertionResult all_white(const Bitmap& bitmap, Rect area) {
    // Stops at the first pixel that is not white and reports its place and letter. An empty area
    // succeeds.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (bitmap.pixel(x, y) != scale_colors::white) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is '" << colour_letter(bitmap.pixel(x, y))
                       << "', not white";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

Bitmap drawn_alone(const PictureDrawing& picture) {
    Bitmap alone(picture.size.width, picture.size.height, {1, 2, 3});
    picture.draw(alone);
    return alone;
}

Bitmap face_without_buttons(TRulerForm& form) {
    // The buttons are not shown again afterwards, so the form keeps its bare face for later calls.
    for (int number = 1; number <= 9; ++number) form.button(RulerButton{number}).SetVisible(false);
    return form.compose(fixed_system_colors);
}

}  // namespace ruler::testing
