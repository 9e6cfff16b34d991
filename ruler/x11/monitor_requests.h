// The monitors RandR 1.5 lists and the heads Xinerama lists, asked for
// through Xlib itself: the programs load no extension library for them.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "ruler/centring_area.h"
#include "ruler/pixels.h"

namespace ruler::x11 {

// None from a server older than RandR 1.5, which would refuse the request.
std::vector<Monitor> randr_monitors(Display* display);

// None while Xinerama is inactive.
std::vector<Rect> xinerama_heads(Display* display);

}  // namespace ruler::x11
