#include "ruler/wayland/layer_window.h"

#include <utility>

namespace ruler::wayland {

LayerWindow::LayerWindow(wl_display* display, const CompositorGlobals& globals, SeatInput* input,
                         WindowClient& client, std::string name, std::string own_executable)
    : PosixWindow(client, std::move(own_executable)),
      display_(display),
      globals_(globals),
      input_(input),
      name_(std::move(name)),
      buffers_(globals.shm),
      size_(client.client_size()) {}

LayerWindow::~LayerWindow() {
    if (input_) input_->listen(nullptr, nullptr);
    retiring_.reset();
    surface_.reset();
    wl_display_flush(display_);
}

// As on X11, a window moved by a pixel may come to lie on the next monitor;
// a drag chooses its output only where it ends.
void LayerWindow::move_to(Point top_left) {
    margins_changed_ = margins_changed_ || top_left != position_;
    position_ = top_left;
    if (surface_ && !face_press_) follow_to(output_holding_most(output_areas(nullptr), area()));
}

void LayerWindow::resize(Size size) {
    size_changed_ = size_changed_ || size != size_;
    size_ = size;
}

void LayerWindow::set_stay_on_top(bool on_top) {
    layer_changed_ = layer_changed_ || on_top != on_top_;
    on_top_ = on_top;
}

void LayerWindow::show() {
    if (shown_) return;
    shown_ = true;
    find_home(nullptr);
}

void LayerWindow::surface_configured(LayerSurface& surface) {
    if (&surface != surface_.get()) return;
    invalidate_all();
    // As on X11, where the window takes the focus once it shows; moved on to
    // another output it keeps what it had. Holding no keyboard, it never
    // hears of another window taking the focus.
    if (activated_once_) return;
    activated_once_ = true;
    client_.activated();
}

// A new size goes with the face drawn for it, so that the compositor never
// shows a buffer of another size than the surface asks for.
void LayerWindow::update() {
    if (!surface_ || closed()) return;
    bool commit = false;
    if (margins_changed_) {
        surface_->place(position_);
        margins_changed_ = false;
        commit = true;
    }
    // KWin stacks a layer surface by its layer only as it maps: one moved to
    // the top layer under a full-screen window would stay shown over it. A new
    // surface in the new layer takes its place, as on another output.
    if (layer_changed_) move_surface_to(surface_->output());
    if (surface_->configured() && !surface_->waiting_for_frame()) {
        if (size_changed_) {
            surface_->set_size(size_);
            size_changed_ = false;
        }
        commit = attach_face() || commit;
    }
    if (!commit) return;
    surface_->commit();
    // The surface it replaces goes with the same flush, so that the
    // compositor shows one or the other, never neither.
    if (surface_->waiting_for_frame()) retiring_.reset();
}

// At scale one the face is painted where the compositor reads it, with no
// canvas beside it and nothing converted: most of a start's cost is memory
// touched for the first time.
bool LayerWindow::attach_face() {
    const int scale = surface_->face_scale();
    if (scale != surface_->shown_scale()) invalidate_all();
    const Size size = client_.client_size();
    const bool whole = scale != surface_->shown_scale() || repaint_.shown().size() != size;
    Bitmap memory;
    if (ShmBuffers::drawn_in_place(size, scale)) {
        if (whole) {
            repaint_.forget_shown(size);
            memory = buffers_.face_memory(size);
        } else if (repaint_.due() && buffers_.read(repaint_.shown())) {
            repaint_.move_shown(buffers_.face_memory(size));
        }
    }
    const std::vector<Rect> changed =
        repaint_.repaint(client_, system_colors(), whole, std::move(memory));
    if (changed.empty()) return false;
    surface_->show(buffers_, repaint_.shown(), changed, whole);
    return true;
}

}  // namespace ruler::wayland
