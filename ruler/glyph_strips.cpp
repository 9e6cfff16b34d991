/*
 * Supplies plain silver bitmaps as button glyph strips and program icon, whichever Program is
 * passed.
 */
#include "ruler/glyph_strips.h"

namespace ruler {

namespace {
constexpr Rgb silver{192, 192, 192};
}

std::array<Bitmap, 9> glyph_strips(Program) {
    std::array<Bitmap, 9> strips;
    strips.fill(Bitmap(32, 16, silver));
    return strips;
}

Bitmap program_icon(Program) { return Bitmap(16, 16, silver); }

}  // namespace ruler
