// Reading the screen back, pixel for pixel, as the user sees it.
#pragma once

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

// What the root window shows in `area`; empty when the area leaves the screen.
ruler::Bitmap capture(const XConnection& x, ruler::Rect area);

// The first pixel where two pictures differ, for a readable failure; "same" if none.
std::string first_difference(const ruler::Bitmap& seen, const ruler::Bitmap& expected);

}  // namespace window_driver
