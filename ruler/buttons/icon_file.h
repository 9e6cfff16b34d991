// A program icon in the bytes Windows keeps it in. Built on the build host for
// the MAINICON resource and at run time for the window's own icon, so the two
// are the same picture byte for byte.
#pragma once

#include <cstdint>
#include <vector>

#include "ruler/pixels.h"

namespace ruler {

// One icon image: its 40-byte bitmap header, the 24-bit colour rows bottom-up,
// then the 1-bit mask, all zero, so every pixel is opaque.
std::vector<std::uint8_t> icon_image(const Bitmap& picture);

// An .ico file holding that one image.
std::vector<std::uint8_t> icon_file(const Bitmap& picture);

}  // namespace ruler
