/*
 * Holds both fonts as rows of text and turns them into pixels. A Glyph is a light view of such
 * rows, picked by large_digit or small_glyph. The drawing functions ask it cell by cell where the
 * ink is and set canvas pixels, while the ink-row functions return the same answer as flags
 * without touching a canvas. Text in the small font is laid out glyph by glyph, with one shared
 * gap constant for measuring, flags and drawing, so the three agree.
 */
#include "ruler/scale/scale_fonts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ruler {

namespace {

using LargeRows = std::array<std::string_view, 9>;
using SmallRows = std::array<std::string_view, 5>;

// Indexed by the digit itself, so the order of the entries matters.
constexpr std::array<LargeRows, 10> large_digits{{
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX."},
    {"...XX.", ".XXXX.", "...XX.", "...XX.", "...XX.", "...XX.", "...XX.", "...XX.", "...XX."},
    {".XXXX.", "XX..XX", "....XX", "....XX", "...XX.", "..XX..", ".XX...", "XX....", "XXXXXX"},
    {".XXXX.", "XX..XX", "....XX", "....XX", "..XXX.", "....XX", "....XX", "XX..XX", ".XXXX."},
    {"...XX.", "..XXX.", "..XXX.", ".XXXX.", ".XXXX.", "XX.XX.", "XXXXXX", "...XX.", "...XX."},
    {"XXXXXX", "XX....", "XX....", "XXXXX.", "XX..XX", "....XX", "....XX", "XX..XX", ".XXXX."},
    {".XXXX.", "XX..XX", "XX....", "XX....", "XXXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXX."},
    {"XXXXXX", "....XX", "...XX.", "...XX.", "..XX..", "..XX..", ".XX...", ".XX...", ".XX..."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXXX", "....XX", "....XX", "XX..XX", ".XXXX."},
}};

// Also indexed by the digit. The 1 is one column wide and the others three, so the width of a text
// depends on its characters.
constexpr std::array<SmallRows, 10> small_digits{{
    {"XXX", "X.X", "X.X", "X.X", "XXX"},
    {"X", "X", "X", "X", "X"},
    {"XXX", "..X", "XXX", "X..", "XXX"},
    {"XXX", "..X", "XXX", "..X", "XXX"},
    {"X..", "X.X", "XXX", "..X", "..X"},
    {"XXX", "X..", "XXX", "..X", "XXX"},
    {"XXX", "X..", "XXX", "X.X", "XXX"},
    {"XXX", "..X", "..X", "..X", "..X"},
    {"XXX", "X.X", "XXX", "X.X", "XXX"},
    {"XXX", "X.X", "XXX", "..X", "XXX"},
}};

constexpr SmallRows small_p{"XXX", "X.X", "XXX", "X..", "X.."};
constexpr SmallRows small_i{"X", "X", "X", "X", "X"};
constexpr SmallRows small_x{"X..X", "XXXX", ".XX.", "XXXX", "X..X"};
constexpr SmallRows small_e{"XXX", "X..", "XX.", "X..", "XXX"};
constexpr SmallRows small_l{"X..", "X..", "X..", "X..", "XXX"};
constexpr SmallRows small_s{"XXX", "X..", "XXX", "..X", "XXX"};

constexpr int gap_between_characters = 1;

}  // namespace

// Takes the width from the first row: there must be at least one row, and the others must be as
// long as the first.
Glyph::Glyph(std::span<const std::string_view> rows)
    : Glyph(rows, 0, static_cast<int>(rows.front().size())) {}

// Keeps a view of the rows, not a copy, so they must outlive the glyph; the tables above live as
// long as the program.
Glyph::Glyph(std::span<const std::string_view> rows, int first_column, int width)
    : rows_(rows), first_column_(first_column), width_(width) {}

// Columns count from the glyph's own first column, which may lie inside the stored rows. Nothing
// checks the range here: callers stay within width() and height().
bool Glyph::ink(int column, int row) const {
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(first_column_ + column)] ==
           'X';
}

Glyph Glyph::columns(int first, int count) const {
    // Offsets add up when a narrowed glyph is narrowed again: columns(2, 4) and then columns(1, 2)
    // starts at stored column 3.
    return Glyph(rows_, first_column_ + first, count);
}

// A digit outside 0 to 9 throws std::out_of_range; a negative one becomes a huge index and fails
// the same check.
Glyph large_digit(int digit) { return Glyph(large_digits.at(static_cast<std::size_t>(digit))); }

Glyph small_glyph(char character) {
    if (character >= '0' && character <= '9') {
        return Glyph(small_digits[static_cast<std::size_t>(character - '0')]);
    }
    switch (character) {
        case 'P':
            return Glyph(small_p);
        case 'I':
            return Glyph(small_i);
        case 'X':
            return Glyph(small_x);
        case 'E':
            return Glyph(small_e);
        case 'L':
            return Glyph(small_l);
        case 'S':
            return Glyph(small_s);
        default:
            // Measuring, flags and drawing all look characters up here, so a space or a lower-case
            // letter throws from each of them.
            throw std::invalid_argument(std::string("no small glyph for '") + character + "'");
    }
}

int small_text_width(std::string_view text) {
    int width = 0;
    for (char c : text) width += small_glyph(c).width() + gap_between_characters;
    // The loop adds a gap after every character and the last one is taken off again: "10" gives 1
    // + 1 + 3 + 1 - 1 = 5. An empty text has no gap to take off and would come out as -1.
    return text.empty() ? 0 : width - gap_between_characters;
}

std::vector<bool> ink_row(const Glyph& glyph, int row) {
    std::vector<bool> ink;
    for (int column = 0; column < glyph.width(); ++column) ink.push_back(glyph.ink(column, row));
    return ink;
}

std::vector<bool> small_text_ink_row(std::string_view text, int row) {
    std::vector<bool> ink;
    for (char c : text) {
        // The gap goes before each character but the first, so the number of flags equals
        // small_text_width: the top row of "10" is ink, blank, ink, ink, ink.
        if (!ink.empty()) ink.insert(ink.end(), gap_between_characters, false);
        const std::vector<bool> glyph = ink_row(small_glyph(c), row);
        ink.insert(ink.end(), glyph.begin(), glyph.end());
    }
    return ink;
}

void draw_glyph(Bitmap& canvas, Point top_left, const Glyph& glyph, Rgb ink) {
    for (int row = 0; row < glyph.height(); ++row) {
        for (int column = 0; column < glyph.width(); ++column) {
            if (!glyph.ink(column, row)) continue;
            canvas.set_pixel(top_left.x + column, top_left.y + row, ink);
        }
    }
}

void draw_glyph_cell(Bitmap& canvas, Point top_left, const Glyph& glyph, Rgb ink, Rgb paper) {
    for (int row = 0; row < glyph.height(); ++row) {
        for (int column = 0; column < glyph.width(); ++column) {
            // Paper pixels are written too, so whatever the cell showed before is gone.
            canvas.set_pixel(top_left.x + column, top_left.y + row,
                             glyph.ink(column, row) ? ink : paper);
        }
    }
}

void draw_small_text(Bitmap& canvas, Point top_left, std::string_view text, Rgb ink) {
    for (char c : text) {
        const Glyph glyph = small_glyph(c);
        draw_glyph(canvas, top_left, glyph, ink);
        // The point was passed by value, so moving it along leaves the caller's own unchanged.
        top_left.x += glyph.width() + gap_between_characters;
    }
}

}  // namespace ruler
