#include "ruler/x11/primary_monitor.h"

#include <X11/extensions/Xrandr.h>

#include <memory>

namespace ruler::x11 {
namespace {

// The primary output's area on the desktop, if RandR names one that is lit.
bool randr_primary(Display* display, Rect& area) {
    int event_base = 0;
    int error_base = 0;
    if (!XRRQueryExtension(display, &event_base, &error_base)) return false;
    const Window root = DefaultRootWindow(display);
    const RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary == None) return false;
    const std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
        XRRGetScreenResourcesCurrent(display, root), XRRFreeScreenResources);
    if (!resources) return false;
    const std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> output(
        XRRGetOutputInfo(display, resources.get(), primary), XRRFreeOutputInfo);
    if (!output || output->crtc == None) return false;
    const std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)> crtc(
        XRRGetCrtcInfo(display, resources.get(), output->crtc), XRRFreeCrtcInfo);
    if (!crtc || crtc->width == 0 || crtc->height == 0) return false;
    area = Rect::at({crtc->x, crtc->y},
                    {static_cast<int>(crtc->width), static_cast<int>(crtc->height)});
    return true;
}

}  // namespace

Rect primary_monitor(Display* display) {
    Rect area;
    if (randr_primary(display, area)) return area;
    const int screen = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

}  // namespace ruler::x11
