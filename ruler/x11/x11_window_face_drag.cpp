// A drag of the whole window from its face: handed to the window manager when
// one offers it, done here otherwise, and always ending where the pointer is
// released.
#include <optional>

#include "ruler/x11/window_manager.h"
#include "ruler/x11/x11_window.h"
#include "ruler/x11/x_errors.h"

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

// Where the server has the window now, in root coordinates.
Point window_position(Display* display, Window window) {
    Point at;
    Window child = None;
    XErrorTrap trap(display);
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &at.x, &at.y, &child);
    return at;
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
    face_press_->pointer_handed_over = pointer;
    face_press_->window_handed_over = to;
    // The manager cannot grab the pointer while our press still holds it.
    XUngrabPointer(display_, server_time_);
    constexpr long move = 8;
    constexpr long from_program = 1;
    send_to_window_manager(display_, window_, atoms_.NET_WM_MOVERESIZE,
                           {pointer.x, pointer.y, move, Button1, from_program});
    // A release between the look above and the ungrab went to no one.
    const PointerState now = pointer_state(display_);
    if (!now.held && !queued(display_, window_, left_button_release)) end_face_drag(now.at);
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

// The manager grabs the pointer some time after the hand-over and ends its
// move where it last saw the pointer: a motion that came in between, which it
// never saw, leaves the window short of where the button goes up unless
// another one follows. Where the pointer is while the manager holds it
// (keyboard and pointer alike) is where it is released if it moves no more.
void X11Window::on_manager_grab() {
    if (!face_press_ || face_press_->mover != FacePress::Mover::window_manager) return;
    const Point pointer = pointer_state(display_).at;
    // The reply comes after every event made before it: no ungrab among them
    // means the manager still held the pointer when it was read.
    if (!queued(display_, window_, keyboard_ungrab)) face_press_->pointer_at_manager_grab = pointer;
}

// The window still where it was handed over, and the pointer where it was at
// the grab: the manager saw no motion of its own. Where the window is is asked
// of the server, since the manager's word on its last move may still be on
// the way.
void X11Window::on_manager_move_over() {
    if (!face_press_ || face_press_->mover != FacePress::Mover::window_manager) return;
    const std::optional<Point> held_at = face_press_->pointer_at_manager_grab;
    const bool stopped_short =
        held_at && *held_at != face_press_->pointer_handed_over &&
        window_position(display_, window_) == face_press_->window_handed_over &&
        pointer_state(display_).at == *held_at;
    const Point to = dragged_position(held_at.value_or(Point{}));
    face_press_.reset();
    if (stopped_short) move_to(to);
}

Point X11Window::dragged_position(Point pointer) const {
    return {face_press_->window_start.x + pointer.x - face_press_->pointer_start.x,
            face_press_->window_start.y + pointer.y - face_press_->pointer_start.y};
}

}  // namespace ruler::x11
