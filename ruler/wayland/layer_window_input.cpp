// The pointer and the keyboard focus over the ruler's surface, translated for
// the window's client. A layer surface cannot be moved by the compositor, so
// a drag of the face is the ruler's own: it follows the pointer's motion while
// the button is held and stops where the button is released.
#include "ruler/wayland/layer_window.h"

namespace ruler::wayland {

// The pointer's place on the output is where the compositor had the surface
// when it sent the event, plus the event's surface coordinates.
void LayerWindow::pointer_moved(Point surface) {
    pointer_ = surface;
    if (!face_press_) {
        client_.mouse_move(surface);
        return;
    }
    const Point on_output{surface.x + compositor_position_.x, surface.y + compositor_position_.y};
    move_to({face_press_->window_start.x + on_output.x - face_press_->pointer_start.x,
             face_press_->window_start.y + on_output.y - face_press_->pointer_start.y});
}

// A release carries no place: it is where the last motion left the pointer.
void LayerWindow::left_button(bool pressed) {
    if (!pressed) {
        if (face_press_) {
            face_press_.reset();
        } else {
            client_.mouse_up(pointer_);
        }
        return;
    }
    // As on X11, a click on an inactive window activates it first.
    client_.activated();
    if (client_.WMNCHitTest(pointer_) == HitArea::face) {
        face_press_ = FacePress{
            {pointer_.x + compositor_position_.x, pointer_.y + compositor_position_.y}, position_};
        return;
    }
    client_.mouse_down(pointer_);
}

void LayerWindow::keyboard_focus(bool held) {
    if (held) {
        client_.activated();
    } else {
        client_.deactivated();
    }
}

}  // namespace ruler::wayland
