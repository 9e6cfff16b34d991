// Talking to an EWMH window manager. Its presence is asked anew each time,
// since one may start or stop while a ruler runs.
#pragma once

#include <X11/Xlib.h>

#include <array>

#include "ruler/x11/atoms.h"

namespace ruler::x11 {

// The check window of a live window manager, which carries its name; None if none runs.
Window live_window_manager(Display* display, const Atoms& atoms);

// Whether a live window manager lists `feature` in _NET_SUPPORTED.
bool window_manager_supports(Display* display, const Atoms& atoms, Atom feature);

// Sends a client message about `window` to the root window, where the
// window manager listens for requests.
void send_to_window_manager(Display* display, Window window, Atom message,
                            const std::array<long, 5>& data);

}  // namespace ruler::x11
