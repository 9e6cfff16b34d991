// The four pictures of the vertical ruler's face.
#pragma once

#include "ruler/form/controls.h"

namespace dropbar {

extern const ruler::PictureDrawing numbered_main_piece;       // Image2, 49 x 331
extern const ruler::PictureDrawing numbered_extension_piece;  // Image1, 49 x 259
extern const ruler::PictureDrawing pixel_main_piece;          // Image3, 57 x 400
extern const ruler::PictureDrawing pixel_extension_piece;     // Image4, 57 x 207

}  // namespace dropbar
