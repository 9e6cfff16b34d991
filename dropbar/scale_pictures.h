// The four pictures of the vertical ruler's face.
#pragma once

#include "ruler/pixels.h"

namespace dropbar {

ruler::Bitmap numbered_main_piece();       // Image2, 49 x 331
ruler::Bitmap numbered_extension_piece();  // Image1, 49 x 259
ruler::Bitmap pixel_main_piece();          // Image3, 57 x 400
ruler::Bitmap pixel_extension_piece();     // Image4, 57 x 207

}  // namespace dropbar
