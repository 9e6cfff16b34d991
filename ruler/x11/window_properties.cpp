#include "ruler/x11/window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cctype>
#include <vector>

namespace ruler::x11 {
namespace {

void set_title(Display* display, const Atoms& atoms, Window window, const std::string& title,
               int argc, char** argv) {
    std::string instance = title;
    for (char& c : instance) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    XClassHint class_hint{instance.data(), const_cast<char*>(title.c_str())};
    XWMHints wm_hints{};
    wm_hints.flags = InputHint | StateHint;
    wm_hints.input = True;
    wm_hints.initial_state = NormalState;
    XTextProperty name{};
    char* list[] = {const_cast<char*>(title.c_str())};
    XStringListToTextProperty(list, 1, &name);
    // Also sets WM_CLIENT_MACHINE, which gives _NET_WM_PID its meaning.
    XSetWMProperties(display, window, &name, &name, argv, argc, nullptr, &wm_hints, &class_hint);
    XFree(name.value);
    XChangeProperty(display, window, atoms.NET_WM_NAME, atoms.UTF8_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
}

void set_icon(Display* display, const Atoms& atoms, Window window, const Bitmap& icon) {
    if (icon.width() == 0) return;
    // Width, height, then opaque ARGB pixels; Xlib takes 32-bit items as longs.
    std::vector<unsigned long> data{static_cast<unsigned long>(icon.width()),
                                    static_cast<unsigned long>(icon.height())};
    for (const Rgb pixel : icon.pixels()) {
        data.push_back(0xff000000ul | static_cast<unsigned long>(pixel.r) << 16 |
                       static_cast<unsigned long>(pixel.g) << 8 | pixel.b);
    }
    XChangeProperty(display, window, atoms.NET_WM_ICON, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
}

}  // namespace

void set_window_properties(Display* display, const Atoms& atoms, Window window,
                           const ProgramIdentity& identity) {
    set_title(display, atoms, window, identity.taskbar_name, identity.argc, identity.argv);

    const long pid = getpid();
    XChangeProperty(display, window, atoms.NET_WM_PID, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);

    // Set with the atom already known: Xlib's own call asks the server for it again.
    XChangeProperty(display, window, atoms.WM_PROTOCOLS, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atoms.WM_DELETE_WINDOW), 1);

    // flags: decorations given; decorations: none.
    const long motif_hints[5] = {2, 0, 0, 0, 0};
    XChangeProperty(display, window, atoms.MOTIF_WM_HINTS, atoms.MOTIF_WM_HINTS, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(motif_hints), 5);

    // A utility window: tiling managers float it at its own size, awesome and
    // fluxbox leave it bare, and the taskbars of icewm, fluxbox and awesome
    // still list it (fluxbox hides a toolbar and gives it a title bar).
    XChangeProperty(display, window, atoms.NET_WM_WINDOW_TYPE, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atoms.NET_WM_WINDOW_TYPE_UTILITY), 1);

    set_icon(display, atoms, window, identity.icon);
}

void set_size_hints(Display* display, Window window, Rect bounds) {
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PMinSize | PMaxSize | PWinGravity;
    hints.x = bounds.left;
    hints.y = bounds.top;
    hints.min_width = hints.max_width = bounds.width();
    hints.min_height = hints.max_height = bounds.height();
    // The position asked for is the window's own, not its frame's: a
    // decorating manager then leaves the face where the ruler puts it.
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(display, window, &hints);
}

}  // namespace ruler::x11
