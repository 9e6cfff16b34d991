// The two fonts of the scale pictures: large digits for the numbered scale and a
// small five-row font for the pixel scale's labels.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ruler/pixels.h"

namespace ruler {

// A character cell: 'X' is ink, anything else paper.
class Glyph {
public:
    explicit Glyph(std::span<const std::string_view> rows);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    bool ink(int column, int row) const;
    // The same glyph narrowed to `count` of its columns from `first`.
    Glyph columns(int first, int count) const;

private:
    Glyph(std::span<const std::string_view> rows, int first_column, int width);

    std::span<const std::string_view> rows_;
    int first_column_;
    int width_;
};

// 6 x 9 cells, strokes two pixels thick.
Glyph large_digit(int digit);
// Five rows high: the digits and the letters of "PIXELS".
Glyph small_glyph(char character);
// Characters stand one blank column apart.
int small_text_width(std::string_view text);

// Where text `width` columns wide starts to stand centred on column `centre`;
// an even width puts its extra column to the right.
constexpr int centred_left(int centre, int width) { return centre - (width - 1) / 2; }

// The ink of one row of a glyph, or of a small-font text, a flag a column.
std::vector<bool> ink_row(const Glyph& glyph, int row);
std::vector<bool> small_text_ink_row(std::string_view text, int row);

// Paints only the glyph's ink, leaving its paper as it was.
void draw_glyph(Bitmap& canvas, Point top_left, const Glyph& glyph, Rgb ink);
// Paints the whole cell, paper included.
void draw_glyph_cell(Bitmap& canvas, Point top_left, const Glyph& glyph, Rgb ink, Rgb paper);
// Upright text in the small font, left to right; paints only ink.
void draw_small_text(Bitmap& canvas, Point top_left, std::string_view text, Rgb ink);

}  // namespace ruler
