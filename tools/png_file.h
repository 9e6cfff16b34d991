// Writing a bitmap as an 8-bit RGB PNG file.
#pragma once

#include <string>

#include "ruler/pixels.h"

namespace ruler_tools {

// Throws std::runtime_error naming the file if it cannot be written.
void write_png(const ruler::Bitmap& bitmap, const std::string& path);

}  // namespace ruler_tools
