// The four pictures of the horizontal ruler's face.
#pragma once

#include "ruler/form/controls.h"

namespace spanbar {

extern const ruler::PictureDrawing numbered_main_piece;       // Image1, 579 x 49
extern const ruler::PictureDrawing numbered_extension_piece;  // Image2, 187 x 49
extern const ruler::PictureDrawing pixel_main_piece;          // Image3, 500 x 57
extern const ruler::PictureDrawing pixel_extension_piece;     // Image4, 309 x 57

}  // namespace spanbar
