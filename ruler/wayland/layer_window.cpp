#include "ruler/wayland/layer_window.h"

#include <utility>

#include "ruler/changed_area.h"
#include "ruler/device_scaling.h"
#include "ruler/executable_path.h"
#include "ruler/posix/sibling_launcher.h"

namespace ruler::wayland {
namespace {

LayerWindow& window_of(void* data) { return *static_cast<LayerWindow*>(data); }

std::uint32_t layer_for(bool on_top) {
    // Off stays above ordinary windows, as on X11 a ruler is not lost below
    // them: a layer surface has no taskbar entry to bring it back by.
    return on_top ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_TOP;
}

}  // namespace

const zwlr_layer_surface_v1_listener LayerWindow::layer_listener{
    [](void* data, zwlr_layer_surface_v1* which, std::uint32_t serial, std::uint32_t,
       std::uint32_t) { window_of(data).on_configure(which, serial); },
    [](void* data, zwlr_layer_surface_v1* which) { window_of(data).on_closed(which); }};

const wl_callback_listener LayerWindow::frame_listener{
    [](void* data, wl_callback*, std::uint32_t) { window_of(data).on_frame_done(); }};

LayerWindow::LayerWindow(wl_display* display, const CompositorGlobals& globals, SeatInput* input,
                         WindowClient& client, std::string name, std::string own_executable)
    : display_(display),
      globals_(globals),
      input_(input),
      client_(client),
      name_(std::move(name)),
      own_executable_(std::move(own_executable)),
      buffers_(globals.shm),
      size_(client.client_size()) {
    make_surface();
}

LayerWindow::~LayerWindow() {
    if (input_) input_->listen(nullptr, nullptr);
    if (frame_) wl_callback_destroy(frame_);
    drop_retiring();
    if (layer_surface_) zwlr_layer_surface_v1_destroy(layer_surface_);
    fractional_.reset();
    wl_surface_destroy(surface_);
    wl_display_flush(display_);
}

// As on X11, a window moved by a pixel may come to lie on the next monitor;
// a drag chooses its output only where it ends.
void LayerWindow::move_to(Point top_left) {
    margins_changed_ = margins_changed_ || top_left != position_;
    position_ = top_left;
    if (output_ && !face_press_) follow_to(output_holding_most(output_areas(nullptr), area()));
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

// The first commit carries no buffer: the compositor answers with a
// configure, after which the face may be shown.
void LayerWindow::create_layer_surface() {
    layer_surface_ = zwlr_layer_shell_v1_get_layer_surface(
        globals_.layer_shell, surface_, output_->output, layer_for(on_top_), name_.c_str());
    zwlr_layer_surface_v1_add_listener(layer_surface_, &layer_listener, this);
    zwlr_layer_surface_v1_set_anchor(
        layer_surface_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // Panels' zones do not push it, as they do not push a window.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_surface_, -1);
    zwlr_layer_surface_v1_set_size(layer_surface_, static_cast<std::uint32_t>(size_.width),
                                   static_cast<std::uint32_t>(size_.height));
    set_margins();
    // It asks for no keyboard: it reads no keys, and sway 1.7 hands the
    // keyboard back to a layer surface that takes it on demand whenever a
    // window takes it, so that no window would hear a key while it runs.
    wl_surface_commit(surface_);
    margins_changed_ = size_changed_ = layer_changed_ = false;
}

void LayerWindow::open_sibling(const std::string& file_name) {
    posix::start_program(beside_executable(own_executable_, without_exe_suffix(file_name)));
}

void LayerWindow::set_margins() {
    zwlr_layer_surface_v1_set_margin(layer_surface_, position_.y - output_->position.y, 0, 0,
                                     position_.x - output_->position.x);
}

void LayerWindow::on_configure(zwlr_layer_surface_v1* which, std::uint32_t serial) {
    zwlr_layer_surface_v1_ack_configure(which, serial);
    if (which != layer_surface_ || configured_) return;
    configured_ = true;
    invalidate_all();
    // As on X11, where the window takes the focus once it shows; moved on to
    // another output it keeps what it had. Holding no keyboard, it never
    // hears of another window taking the focus.
    if (activated_once_) return;
    activated_once_ = true;
    client_.activated();
}

void LayerWindow::on_frame_done() {
    wl_callback_destroy(frame_);
    frame_ = nullptr;
}

// A new size goes with the face drawn for it, so that the compositor never
// shows a buffer of another size than the surface asks for.
void LayerWindow::update() {
    if (!layer_surface_ || closed_) return;
    bool commit = false;
    if (margins_changed_) {
        set_margins();
        margins_changed_ = false;
        commit = true;
    }
    if (layer_changed_) {
        zwlr_layer_surface_v1_set_layer(layer_surface_, layer_for(on_top_));
        layer_changed_ = false;
        commit = true;
    }
    if (configured_ && !frame_) {
        if (size_changed_) {
            zwlr_layer_surface_v1_set_size(layer_surface_, static_cast<std::uint32_t>(size_.width),
                                           static_cast<std::uint32_t>(size_.height));
            size_changed_ = false;
        }
        if (attach_face()) {
            frame_ = wl_surface_frame(surface_);
            wl_callback_add_listener(frame_, &frame_listener, this);
            commit = true;
        }
    }
    if (!commit) return;
    wl_surface_commit(surface_);
    // The surface it replaces goes with the same flush, so that the
    // compositor shows one or the other, never neither.
    if (retiring_ && frame_) drop_retiring();
}

int LayerWindow::face_scale() const {
    if (fractional_ && fractional_->preferred() > 0) return fractional_->preferred();
    return output_->scale * scale_denominator;
}

// Only what the client invalidated is painted and compared, and of that only
// what changed is drawn and damaged.
bool LayerWindow::attach_face() {
    const int scale = face_scale();
    if (scale != shown_scale_) invalidate_all();
    if (invalid_.empty()) return false;
    const Size size = client_.client_size();
    if (next_face_.size() != size) next_face_ = Bitmap(size.width, size.height);
    const bool whole = shown_face_.size() != size || scale != shown_scale_;
    const Rect area = whole ? next_face_.bounds() : invalid_;
    client_.paint(next_face_, system_colors(), area);
    invalid_ = {};
    std::vector<Rect> changed = changed_areas(shown_face_, next_face_, area);
    if (whole) changed = {next_face_.bounds()};
    if (changed.empty()) return false;
    if (whole) {
        std::swap(shown_face_, next_face_);
    } else {
        for (const Rect part : changed) shown_face_.blit(next_face_, {}, part);
    }
    const DeviceScaling scaling(size, scale);
    wl_surface_attach(surface_, buffers_.draw(shown_face_, scaling, changed), 0, 0);
    // A fractional face is stretched over the surface by the compositor, at
    // buffer scale 1; a whole one is shown at the output's buffer scale.
    if (fractional_ && whole) {
        fractional_->stretch_to(size);
    } else if (!fractional_ && scale != shown_scale_) {
        wl_surface_set_buffer_scale(surface_, scale / scale_denominator);
    }
    shown_scale_ = scale;
    for (const Rect part : changed) {
        const Rect damaged = scaling.device_area(part);
        wl_surface_damage_buffer(surface_, damaged.left, damaged.top, damaged.width(),
                                 damaged.height());
    }
    return true;
}

}  // namespace ruler::wayland
