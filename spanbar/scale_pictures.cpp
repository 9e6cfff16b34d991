/*
 * Makes plain white bitmaps, one function for each of the four scale pieces, in the sizes of their
 * drawings.
 */
#include "spanbar/scale_pictures.h"

namespace spanbar {

namespace {
constexpr ruler::Rgb white{255, 255, 255};
}

ruler::Bitmap numbered_main_piece() { return ruler::Bitmap(579, 49, white); }
ruler::Bitmap numbered_extension_piece() { return ruler::Bitmap(187, 49, white); }
ruler::Bitmap pixel_main_piece() { return ruler::Bitmap(500, 57, white); }
ruler::Bitmap pixel_extension_piece() { return ruler::Bitmap(309, 57, white); }

}  // namespace spanbar
