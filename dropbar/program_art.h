// Dropbar's own pictures: the two tool buttons only it draws, and its icon.
#pragma once

#include <array>

#include "ruler/pixels.h"

namespace dropbar {

std::array<ruler::Bitmap, 9> glyph_strips();  // BitBtn1 to BitBtn9
ruler::Bitmap program_icon();                 // 16 x 16

}  // namespace dropbar
