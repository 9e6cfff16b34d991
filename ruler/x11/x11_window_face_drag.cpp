// A drag of the whole window from its face: handed to the window manager when
// one offers it, done here otherwise, and always ending where the pointer is
// released.
#include "ruler/x11/window_manager.h"
#include "ruler/x11/x11_window.h"

namespace ruler::x11 {
namespace {

struct PointerState {
    bool held = false;  // the left button
    Point at;           // root coordinates
};

PointerState pointer_state(Display* display) {
    Window root = None;
    Window child = None;
    PointerState state;
    Point in_child;
    unsigned int buttons = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &state.at.x, &state.at.y,
                  &in_child.x, &in_child.y, &buttons);
    state.held = (buttons & Button1Mask) != 0;
    return state;
}

// Looks through the queue without taking anything from it.
bool release_queued(Display* display, Window window) {
    struct Search {
        Window window;
        bool found;
    } search{window, false};
    XEvent unused;
    XCheckIfEvent(
        display, &unused,
        [](Display*, XEvent* event, XPointer argument) -> Bool {
            auto* looking = reinterpret_cast<Search*>(argument);
            looking->found = looking->found ||
                             (event->type == ButtonRelease && event->xbutton.button == Button1 &&
                              event->xbutton.window == looking->window);
            return False;
        },
        reinterpret_cast<XPointer>(&search));
    return search.found;
}

}  // namespace

// Handed over only once the pointer moves, and only while the button is still
// down: scripted input and remote desktops send a press, one motion and the
// release at once, and a window manager told of a drag whose button is already
// up would move the window until the next click.
void X11Window::start_face_drag(Point pointer) {
    // While the press's implicit grab holds, the release still comes to us.
    if (!window_manager_does(atoms_.NET_WM_MOVERESIZE) || !pointer_state(display_).held) {
        face_press_->mover = FacePress::Mover::program;
        return;
    }
    // The manager only follows the pointer from where it is now on, and ends
    // where it saw it last: the first motion's move is ours.
    const Point to = dragged_position(pointer);
    if (to != tracker_.position()) move_to(to);
    face_press_->mover = FacePress::Mover::window_manager;
    // The manager cannot grab the pointer while our press still holds it.
    XUngrabPointer(display_, server_time_);
    constexpr long move = 8;
    constexpr long from_program = 1;
    send_to_window_manager(display_, window_, atoms_.NET_WM_MOVERESIZE,
                           {pointer.x, pointer.y, move, Button1, from_program});
    // A release between the look above and the ungrab went to no one.
    const PointerState now = pointer_state(display_);
    if (!now.held && !release_queued(display_, window_)) end_face_drag(now.at);
}

// A release that reaches us after the hand-over came before the window
// manager grabbed the pointer: its move is cancelled and done here instead.
void X11Window::end_face_drag(Point pointer) {
    if (face_press_->mover == FacePress::Mover::window_manager) {
        constexpr long cancel = 11;
        send_to_window_manager(display_, window_, atoms_.NET_WM_MOVERESIZE,
                               {pointer.x, pointer.y, cancel, Button1, 1});
    }
    const Point to = dragged_position(pointer);
    if (face_press_->mover != FacePress::Mover::nobody_yet && to != tracker_.position()) {
        move_to(to);
    }
    face_press_.reset();
}

Point X11Window::dragged_position(Point pointer) const {
    return {face_press_->window_start.x + pointer.x - face_press_->pointer_start.x,
            face_press_->window_start.y + pointer.y - face_press_->pointer_start.y};
}

}  // namespace ruler::x11
