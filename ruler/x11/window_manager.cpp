/*
 * Detects an EWMH window manager through properties on the root and on its check window, and
 * passes requests to it as client messages. The feature query first makes sure a manager is alive,
 * because a list of supported features can outlast the one that wrote it. Sending makes no such
 * check, so callers that depend on an answer must ask first.
 */
#include "ruler/x11/window_manager.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

// A window property of 32-bit items, read whole; empty when absent.
template <class Item>
std::vector<Item> read_list(Display* display, Window window, Atom property, Atom type) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytes_after = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    XErrorTrap trap(display);
    // The length is in 32-bit units, so 4096 is also the most items one call returns.
    const int status = XGetWindowProperty(display, window, property, 0, 4096, False, type,
                                          &actual_type, &format, &count, &bytes_after, &data);
    // Success alone proves little: an absent property or one of another type also succeeds, with
    // no items.
    if (status == Success && data && actual_type == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace

// The check window of EWMH: set on the root and on itself while its manager lives.
Window live_window_manager(Display* display, const Atoms& atoms) {
    const Window root = DefaultRootWindow(display);
    const auto on_root = read_list<Window>(display, root, atoms.NET_SUPPORTING_WM_CHECK, XA_WINDOW);
    if (on_root.empty()) return None;
    const auto on_itself =
        read_list<Window>(display, on_root[0], atoms.NET_SUPPORTING_WM_CHECK, XA_WINDOW);
    // A root property left by a dead manager may name a destroyed window, or an id since reused;
    // neither would name itself.
    return !on_itself.empty() && on_itself[0] == on_root[0] ? on_root[0] : None;
}

bool window_manager_supports(Display* display, const Atoms& atoms, Atom feature) {
    if (live_window_manager(display, atoms) == None) return false;
    const auto supported =
        read_list<Atom>(display, DefaultRootWindow(display), atoms.NET_SUPPORTED, XA_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

void send_to_window_manager(Display* display, Window window, Atom message,
                            const std::array<long, 5>& data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // The event goes to clients that selected either mask on the root, and a window manager holds
    // the redirect one.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace ruler::x11
