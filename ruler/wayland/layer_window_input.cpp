// The pointer over the ruler's surface, translated for the window's client.
// A layer surface cannot be moved by the compositor, so a drag of the face is
// the ruler's own: it follows the pointer while the button is held and stops
// where the button is released. The pointer's own motion is followed where
// the compositor tells it: surface coordinates differ between compositors in
// whether, during a press, they count from where the surface stood at the
// press or stands now. Where it tells none (KWin with an absolute pointer: a
// tablet, a touch screen, a virtual machine's or a remote desktop's), the
// pointer's place on the desktop is followed, counted from where the
// compositor had the surface when it told it.
#include "ruler/wayland/layer_window.h"

namespace ruler::wayland {
namespace {

// Half away from zero, as lround, without the maths library: it was the only
// thing the programs took from it, and loading it weighed on every start.
int nearest_whole(double pixels) {
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

}  // namespace

void LayerWindow::pointer_moved(Point surface) {
    pointer_ = surface;
    if (surface_) {
        const Point placed = surface_->placed();
        pointer_on_desktop_ = {placed.x + surface.x, placed.y + surface.y};
    }
    if (face_press_) {
        if (!relative_motion_heard_) {
            drag_by({pointer_on_desktop_.x - face_press_->grip_on_desktop.x,
                     pointer_on_desktop_.y - face_press_->grip_on_desktop.y});
        }
        return;
    }
    // As on X11, the client hears of motion only while the button is held.
    if (button_held_) client_.mouse_move(surface);
}

void LayerWindow::pointer_shifted(double dx, double dy) {
    relative_motion_heard_ = true;
    if (!face_press_) return;
    face_press_->dx += dx;
    face_press_->dy += dy;
    drag_by({nearest_whole(face_press_->dx), nearest_whole(face_press_->dy)});
}

void LayerWindow::drag_by(Point travel) {
    move_to({face_press_->window_start.x + travel.x, face_press_->window_start.y + travel.y});
}

// A release carries no place: it is where the last motion left the pointer.
// A drag ends on the output under the pointer, else on the one holding most
// of the ruler.
void LayerWindow::left_button(bool pressed) {
    button_held_ = pressed;
    if (!pressed) {
        if (face_press_) {
            const Point grip{position_.x + face_press_->grip.x, position_.y + face_press_->grip.y};
            face_press_.reset();
            const OutputAreas areas = output_areas(nullptr);
            const auto under = output_at(areas, grip);
            if (surface_) follow_to(under ? under : output_holding_most(areas, area()));
        } else {
            client_.mouse_up(pointer_);
        }
        return;
    }
    // As on X11, a click on an inactive window activates it first.
    client_.activated();
    if (client_.hit_test(pointer_) == HitArea::face) {
        face_press_ = FacePress{position_, pointer_, pointer_on_desktop_};
        return;
    }
    client_.mouse_down(pointer_);
}

}  // namespace ruler::wayland
