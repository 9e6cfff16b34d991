#include "ruler/x11/face_drag.h"

namespace ruler::x11 {

void FaceDrag::press(Point pointer, Point window) {
    press_ = Press{pointer, window};
    cancelled_drag_end_.reset();
}

void FaceDrag::forget() {
    end();
    cancelled_drag_end_.reset();
}

void FaceDrag::motion(Point pointer) {
    if (!press_) return;
    if (press_->mover == Mover::nobody_yet) {
        start(pointer);
    } else if (press_->mover == Mover::window_manager) {
        press_->pointer_unseen_by_manager = pointer;
    }
    // The drag may have ended within its start.
    if (press_ && press_->mover == Mover::program) move_with(pointer);
}

// Handed over only once the pointer moves, and only while the button is still
// down: scripted input and remote desktops send a press, one motion and the
// release at once, and a window manager told of a drag whose button is already
// up would move the window until the next click.
void FaceDrag::start(Point pointer) {
    // While the press's implicit grab holds, the release still comes to us.
    if (!host_.manager_moves() || !host_.pointer().held) {
        press_->mover = Mover::program;
        return;
    }
    // The manager only follows the pointer from where it is now on, and ends
    // where it saw it last: the first motion's move is ours.
    move_with(pointer);
    press_->mover = Mover::window_manager;
    press_->pointer_handed_over = pointer;
    press_->window_handed_over = dragged_position(pointer);
    host_.hand_over(pointer);
    // A release between the look above and the hand-over went to no one.
    const PointerState now = host_.pointer();
    if (!now.held && !host_.release_queued()) release(now.at);
}

// A release that reaches us after the hand-over came before the window
// manager grabbed the pointer: its move is cancelled and done here instead.
// Once the manager had the pointer, the move was its own and ended at the
// real release; Xwayland tells us of that release only when the pointer next
// enters one of its windows, wherever that is.
void FaceDrag::release(Point pointer) {
    if (!press_) return;
    if (press_->pointer_with_manager) {
        end();
        return;
    }
    if (press_->mover == Mover::window_manager) {
        host_.cancel_hand_over(pointer);
        cancelled_drag_end_ = dragged_position(pointer);
    }
    if (press_->mover != Mover::nobody_yet) move_with(pointer);
    end();
}

// The manager grabs the pointer some time after the hand-over and ends its
// move where it last saw the pointer: a motion that came in between, which it
// never saw, leaves the window short of where the button goes up unless
// another one follows. Where the pointer is while the manager holds it
// (keyboard and pointer alike) is where it is released if it moves no more.
void FaceDrag::manager_grabbed() {
    if (!press_ || press_->mover != Mover::window_manager) return;
    const Point pointer = host_.pointer().at;
    // The answer comes after every event made before it: no ungrab among them
    // means the manager still held the pointer when it was read.
    if (!host_.ungrab_queued()) press_->pointer_at_manager_grab = pointer;
}

// The window still where it was handed over, and the pointer where it was at
// the grab: the manager saw no motion of its own. Where the window is is asked
// of the server, since the manager's word on its last move may still be on
// the way. A grab heard only once over tells nothing of the pointer; motions
// at machine speed may all have come before it, to the ruler, and the release
// to the manager: the last of them is where the button went up.
void FaceDrag::manager_let_go() {
    if (!press_) {
        // The manager's word on its put-back has left before its let-go.
        if (cancelled_drag_end_ && host_.window_on_server() != *cancelled_drag_end_) {
            host_.move_window(*cancelled_drag_end_);
        }
        cancelled_drag_end_.reset();
        return;
    }
    if (press_->mover != Mover::window_manager) return;
    const std::optional<Point> held_at = press_->pointer_at_manager_grab
                                             ? press_->pointer_at_manager_grab
                                             : press_->pointer_unseen_by_manager;
    const bool stopped_short = held_at && *held_at != press_->pointer_handed_over &&
                               host_.window_on_server() == press_->window_handed_over &&
                               host_.pointer().at == *held_at;
    const Point to = dragged_position(held_at.value_or(Point{}));
    end();
    if (stopped_short) host_.move_window(to);
}

// An X manager's grab takes the pointer from the window; a Wayland compositor
// moving an Xwayland window takes it from Xwayland, grabbing nothing on X.
// Before the press's grab is let go the pointer only outran the window, and
// the grab still brings every motion and the release to the ruler.
void FaceDrag::pointer_left(bool let_go) {
    if (press_ && press_->mover == Mover::window_manager && let_go) {
        press_->pointer_with_manager = true;
    }
}

void FaceDrag::move_with(Point pointer) {
    const Point to = dragged_position(pointer);
    if (to != host_.window_position()) host_.move_window(to);
}

void FaceDrag::end() {
    if (press_ && press_->mover == Mover::window_manager) host_.hand_over_ended();
    press_.reset();
}

Point FaceDrag::dragged_position(Point pointer) const {
    return {press_->window_start.x + pointer.x - press_->pointer_start.x,
            press_->window_start.y + pointer.y - press_->pointer_start.y};
}

}  // namespace ruler::x11
