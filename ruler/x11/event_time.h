// The server time an event carries, for the requests that ask for a time.
#pragma once

#include <X11/Xlib.h>

namespace ruler::x11 {

// CurrentTime (0) for an event that carries none, or none the ruler hears.
inline Time time_of(const XEvent& event) {
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease:
            return event.xbutton.time;
        case MotionNotify:
            return event.xmotion.time;
        case PropertyNotify:
            return event.xproperty.time;
        default:
            return CurrentTime;
    }
}

}  // namespace ruler::x11
