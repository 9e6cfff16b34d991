/*
 * Paints a letter grid pixel by pixel through the palette; a letter the palette lacks makes
 * value() throw std::bad_optional_access.
 */
#include "ruler/buttons/letter_grid.h"

namespace ruler {

void draw_letters(Bitmap& target, Point at, LetterRows rows, Palette palette) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            target.set_pixel(at.x + static_cast<int>(x), at.y + static_cast<int>(y),
                             colour_of(rows[y][x], palette).value());
        }
    }
}

}  // namespace ruler
