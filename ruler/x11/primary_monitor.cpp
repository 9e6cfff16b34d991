#include "ruler/x11/primary_monitor.h"

#include "ruler/centring_area.h"
#include "ruler/x11/monitor_requests.h"

namespace ruler::x11 {

Rect primary_monitor(Display* display) {
    const int screen = DefaultScreen(display);
    return centring_area({randr_monitors(display),
                          xinerama_heads(display),
                          {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}});
}

}  // namespace ruler::x11
