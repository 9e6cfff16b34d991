/*
 * Makes blank white canvases, each call returning a new bitmap in the fixed size of one picture of
 * the scale.
 */
#include "dropbar/scale_pictures.h"

namespace dropbar {

namespace {
constexpr ruler::Rgb white{255, 255, 255};
}

ruler::Bitmap numbered_main_piece() { return ruler::Bitmap(49, 331, white); }
ruler::Bitmap numbered_extension_piece() { return ruler::Bitmap(49, 259, white); }
ruler::Bitmap pixel_main_piece() { return ruler::Bitmap(57, 400, white); }
ruler::Bitmap pixel_extension_piece() { return ruler::Bitmap(57, 207, white); }

}  // namespace dropbar
