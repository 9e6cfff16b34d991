// The screen a ruler is centred on: the primary monitor, else the whole screen.
#pragma once

#include <X11/Xlib.h>

#include "ruler/pixels.h"

namespace ruler::x11 {

Rect primary_monitor(Display* display);

}  // namespace ruler::x11
