#include "ruler/x11/self_management.h"

namespace ruler::x11 {

// i3 holds every floating window to at least 75 x 50 whatever its type and
// size hints say, and places a new one as if it had a title bar even when it
// asks for none; a window type it floats without that minimum is a dock,
// which it stretches over the screen's width. Weston's Xwayland manager
// places a new window by its own rule, ignores every move asked of it and
// keeps none above the others; a window it does not manage it shows where
// the window stands, in a layer above its ordinary windows.
bool window_manager_cannot_keep_ruler(std::string_view manager) {
    return manager == "i3" || manager == "Weston WM";
}

bool window_manager_takes_focus_back(std::string_view manager) { return manager == "Weston WM"; }

void manage_itself(Display* display, Window window) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
}

}  // namespace ruler::x11
