// Staying on top without a window manager: the rulers raise themselves, and
// mark themselves so that two on-top rulers never keep raising each other.
#pragma once

#include <X11/Xlib.h>

#include "ruler/x11/atoms.h"

namespace ruler::x11 {

// Marks `window` as on top (or not) in its _NET_WM_STATE, as a window manager would.
void mark_on_top(Display* display, const Atoms& atoms, Window window, bool on_top);

// Whether a viewable window that is not itself marked on top lies over part of
// `window`, a direct child of the root.
bool covered_by_ordinary_window(Display* display, const Atoms& atoms, Window window);

// Raises `window`, a direct child of the root, over every ordinary window that
// covers part of it, staying below windows marked on top.
void raise_above_ordinary_windows(Display* display, const Atoms& atoms, Window window);

}  // namespace ruler::x11
