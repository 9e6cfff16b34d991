/*
 * Gathers RandR's monitors, Xinerama's heads and the whole screen into one layout, from which the
 * core's rule picks the area.
 */
#include "ruler/x11/primary_monitor.h"

#include <utility>

#include "ruler/centring_area.h"
#include "ruler/x11/monitor_requests.h"

namespace ruler::x11 {

Rect primary_monitor(Display* display, std::vector<Monitor> randr) {
    const int screen = DefaultScreen(display);
    // `randr` is moved from here, so later code must read `desktop.monitors`.
    DesktopLayout desktop{std::move(randr),
                          {},
                          {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}};
    // Xinerama's round trips only where its heads can still decide.
    if (!centring_monitor(desktop.monitors, desktop.screen)) {
        desktop.heads = xinerama_heads(display);
    }
    return centring_area(desktop);
}

}  // namespace ruler::x11
