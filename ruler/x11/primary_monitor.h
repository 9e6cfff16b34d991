// The area a ruler is centred on: the desktop's monitors as RandR 1.5 or
// Xinerama describe them, chosen by the core's rule.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "ruler/centring_area.h"
#include "ruler/pixels.h"

namespace ruler::x11 {

// `randr`: the monitors RandR listed, none if it could not.
Rect primary_monitor(Display* display, std::vector<Monitor> randr);

}  // namespace ruler::x11
