// The tool buttons' glyph strips and the programs' icons.
#pragma once

#include <array>

#include "ruler/pixels.h"

namespace ruler {

enum class Program { Spanbar, Dropbar };

// BitBtn1 to BitBtn9: 32 x 16 each, the normal cell then the disabled cell.
std::array<Bitmap, 9> glyph_strips(Program program);

// 16 x 16, every pixel opaque.
Bitmap program_icon(Program program);

}  // namespace ruler
