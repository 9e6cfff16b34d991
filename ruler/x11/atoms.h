// The X atoms the backend uses, interned once under their X names.
#pragma once

#include <X11/Xlib.h>

namespace ruler::x11 {

struct Atoms {
    explicit Atoms(Display* display);

    Atom WM_PROTOCOLS;
    Atom WM_DELETE_WINDOW;
    Atom UTF8_STRING;
    Atom MOTIF_WM_HINTS;
    Atom NET_SUPPORTED;
    Atom NET_SUPPORTING_WM_CHECK;
    Atom NET_WM_NAME;
    Atom NET_WM_PID;
    Atom NET_WM_ICON;
    Atom NET_WM_STATE;
    Atom NET_WM_STATE_ABOVE;
    Atom NET_WM_MOVERESIZE;
    Atom NET_MOVERESIZE_WINDOW;
    Atom NET_WM_WINDOW_TYPE;
    Atom NET_WM_WINDOW_TYPE_UTILITY;
    Atom NET_ACTIVE_WINDOW;
    Atom NET_WM_USER_TIME;
    // Appended to with nothing, for the server's time in the report of it.
    Atom RULER_TIME_PROBE;
    // Not ours to set: XSetWMProperties asks for it, a round trip of its own
    // before the map unless interned with the rest, which Xlib remembers.
    Atom WM_LOCALE_NAME;
};

}  // namespace ruler::x11
