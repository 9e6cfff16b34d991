// What a face drag asks of the server: where the pointer and the window are,
// what waits in the queue, and the window manager's move.
#include "ruler/x11/window_manager.h"
#include "ruler/x11/x11_window.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

// Whether an event of `window` for which `wanted` holds is queued; looks
// through the queue without taking anything from it.
bool queued(Display* display, Window window, bool (*wanted)(const XEvent&)) {
    struct Search {
        Window window;
        bool (*wanted)(const XEvent&);
        bool found;
    } search{window, wanted, false};
    XEvent unused;
    XCheckIfEvent(
        display, &unused,
        [](Display*, XEvent* event, XPointer argument) -> Bool {
            auto* looking = reinterpret_cast<Search*>(argument);
            looking->found = looking->found ||
                             (event->xany.window == looking->window && looking->wanted(*event));
            return False;
        },
        reinterpret_cast<XPointer>(&search));
    return search.found;
}

bool left_button_release(const XEvent& event) {
    return event.type == ButtonRelease && event.xbutton.button == Button1;
}

// A window manager lets the keyboard go when its move ends.
bool keyboard_ungrab(const XEvent& event) {
    return event.type == FocusIn && event.xfocus.mode == NotifyUngrab;
}

}  // namespace

bool X11Window::manager_moves() const { return window_manager_does(atoms_.NET_WM_MOVERESIZE); }

PointerState X11Window::pointer() const {
    Window root = None;
    Window child = None;
    PointerState state;
    Point in_child;
    unsigned int buttons = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &state.at.x, &state.at.y,
                  &in_child.x, &in_child.y, &buttons);
    state.held = (buttons & Button1Mask) != 0;
    return state;
}

bool X11Window::release_queued() const { return queued(display_, window_, left_button_release); }

bool X11Window::ungrab_queued() const { return queued(display_, window_, keyboard_ungrab); }

Point X11Window::window_on_server() const {
    Point at;
    Window child = None;
    XErrorTrap trap(display_);
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &at.x, &at.y,
                          &child);
    return at;
}

// The manager cannot grab the pointer while our press still holds it.
void X11Window::hand_over(Point pointer) {
    hear_root_motions(true);
    let_go_request_ = NextRequest(display_);
    XUngrabPointer(display_, server_time_);
    constexpr long move = 8;
    constexpr long from_program = 1;
    send_to_window_manager(display_, window_, atoms_.NET_WM_MOVERESIZE,
                           {pointer.x, pointer.y, move, Button1, from_program});
}

void X11Window::hand_over_ended() { hear_root_motions(false); }

// Between our letting the pointer go and the manager's grab, motions go to
// the window under the pointer: over the root, to us too. Other masks on the
// root are kept.
void X11Window::hear_root_motions(bool heard) {
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, root, &attributes)) return;
    const long others = attributes.your_event_mask & ~ButtonMotionMask;
    XSelectInput(display_, root, heard ? others | ButtonMotionMask : others);
}

void X11Window::cancel_hand_over(Point pointer) {
    constexpr long cancel = 11;
    constexpr long from_program = 1;
    send_to_window_manager(display_, window_, atoms_.NET_WM_MOVERESIZE,
                           {pointer.x, pointer.y, cancel, Button1, from_program});
}

}  // namespace ruler::x11
