// The properties by which a window manager names, decorates and places the
// ruler window.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "ruler/pixels.h"
#include "ruler/x11/atoms.h"

namespace ruler::x11 {

struct ProgramIdentity {
    std::string taskbar_name;
    Bitmap icon;  // may be empty
    int argc = 0;
    char** argv = nullptr;
};

// Title, class, pid, protocols, no decorations, window type, icon.
void set_window_properties(Display* display, const Atoms& atoms, Window window,
                           const ProgramIdentity& identity);

// A window of exactly this size, its own top left where the program says.
void set_size_hints(Display* display, Window window, Rect bounds);

}  // namespace ruler::x11
