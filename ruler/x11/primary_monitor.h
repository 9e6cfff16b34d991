// The area a ruler is centred on: the desktop's monitors as RandR 1.5 or
// Xinerama describe them, chosen by the core's rule.
#pragma once

#include <X11/Xlib.h>

#include "ruler/pixels.h"

namespace ruler::x11 {

Rect primary_monitor(Display* display);

}  // namespace ruler::x11
