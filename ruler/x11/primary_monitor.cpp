#include "ruler/x11/primary_monitor.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <vector>

#include "ruler/centring_area.h"

namespace ruler::x11 {
namespace {

// Monitors are RandR 1.5's; an older server would answer the request with an error.
std::vector<Monitor> randr_monitors(Display* display) {
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &event_base, &error_base) ||
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 105) {
        return {};
    }
    int count = 0;
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> listed(
        XRRGetMonitors(display, DefaultRootWindow(display), True, &count), XRRFreeMonitors);
    std::vector<Monitor> monitors;
    for (int i = 0; listed && i < count; ++i) {
        const XRRMonitorInfo& m = listed.get()[i];
        monitors.push_back({Rect::at({m.x, m.y}, {m.width, m.height}), m.primary != 0});
    }
    return monitors;
}

std::vector<Rect> xinerama_heads(Display* display) {
    int event_base = 0;
    int error_base = 0;
    if (!XineramaQueryExtension(display, &event_base, &error_base) || !XineramaIsActive(display)) {
        return {};
    }
    int count = 0;
    const std::unique_ptr<XineramaScreenInfo, decltype(&XFree)> listed(
        XineramaQueryScreens(display, &count), XFree);
    std::vector<Rect> heads;
    for (int i = 0; listed && i < count; ++i) {
        const XineramaScreenInfo& head = listed.get()[i];
        heads.push_back(Rect::at({head.x_org, head.y_org}, {head.width, head.height}));
    }
    return heads;
}

}  // namespace

Rect primary_monitor(Display* display) {
    const int screen = DefaultScreen(display);
    return centring_area({randr_monitors(display),
                          xinerama_heads(display),
                          {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}});
}

}  // namespace ruler::x11
