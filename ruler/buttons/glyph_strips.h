// The tool buttons' glyph strips: seven pictures both programs share and two
// that each program draws its own way.
#pragma once

#include <array>

#include "ruler/buttons/glyph_art.h"
#include "ruler/pixels.h"

namespace ruler {

struct ProgramGlyphArt {
    const StripArt& sibling;  // BitBtn5: the other ruler
    const StripArt& length;   // BitBtn8: bars and an arrow along the ruler
};

// BitBtn1 to BitBtn9: 32 x 16 each, the normal cell then the disabled cell.
std::array<Bitmap, 9> glyph_strips(const ProgramGlyphArt& own);

}  // namespace ruler
