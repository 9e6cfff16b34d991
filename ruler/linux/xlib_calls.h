// Xlib, loaded only when a ruler takes the X11 backend. Every Xlib call the
// backend makes is listed in xlib_calls.cpp: a new one is added there.
#pragma once

#include "ruler/linux/client_library.h"

namespace ruler::client_libraries {

ClientLibrary& xlib();

}  // namespace ruler::client_libraries
