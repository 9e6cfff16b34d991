// The four pictures of the horizontal ruler's face.
#pragma once

#include "ruler/pixels.h"

namespace spanbar {

ruler::Bitmap numbered_main_piece();       // Image1, 579 x 49
ruler::Bitmap numbered_extension_piece();  // Image2, 187 x 49
ruler::Bitmap pixel_main_piece();          // Image3, 500 x 57
ruler::Bitmap pixel_extension_piece();     // Image4, 309 x 57

}  // namespace spanbar
