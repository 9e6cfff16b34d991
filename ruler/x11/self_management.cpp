#include "ruler/x11/self_management.h"

#include <string>

#include "ruler/x11/window_manager.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

// The name a window manager gives its check window; empty if none runs.
std::string window_manager_name(Display* display, const Atoms& atoms) {
    const Window manager = live_window_manager(display, atoms);
    if (manager == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    XErrorTrap trap(display);
    if (XGetWindowProperty(display, manager, atoms.NET_WM_NAME, 0, 64, False, atoms.UTF8_STRING,
                           &type, &format, &length, &after, &data) == Success &&
        data && format == 8) {
        name.assign(reinterpret_cast<const char*>(data), length);
    }
    if (data) XFree(data);
    return name;
}

}  // namespace

// i3 holds every floating window to at least 75 x 50 whatever its type and
// size hints say, and places a new one as if it had a title bar even when it
// asks for none; a window type it floats without that minimum is a dock,
// which it stretches over the screen's width. Weston's Xwayland manager
// places a new window by its own rule, ignores every move asked of it and
// keeps none above the others; a window it does not manage it shows where
// the window stands, in a layer above its ordinary windows.
bool window_manager_cannot_keep_ruler(Display* display, const Atoms& atoms) {
    const std::string name = window_manager_name(display, atoms);
    return name == "i3" || name == "Weston WM";
}

bool window_manager_takes_focus_back(Display* display, const Atoms& atoms) {
    return window_manager_name(display, atoms) == "Weston WM";
}

void manage_itself(Display* display, Window window) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
}

}  // namespace ruler::x11
