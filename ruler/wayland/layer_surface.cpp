#include "ruler/wayland/layer_surface.h"

#include "ruler/device_scaling.h"

namespace ruler::wayland {
namespace {

LayerSurface& surface_of(void* data) { return *static_cast<LayerSurface*>(data); }

std::uint32_t layer_for(bool on_top) {
    // Off stays above ordinary windows, as on X11 a ruler is not lost below
    // them: a layer surface has no taskbar entry to bring it back by.
    return on_top ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_TOP;
}

}  // namespace

const zwlr_layer_surface_v1_listener LayerSurface::layer_listener{
    [](void* data, zwlr_layer_surface_v1* which, std::uint32_t serial, std::uint32_t,
       std::uint32_t) {
        zwlr_layer_surface_v1_ack_configure(which, serial);
        LayerSurface& surface = surface_of(data);
        if (surface.configured_) return;
        surface.configured_ = true;
        surface.events_.surface_configured(surface);
    },
    [](void* data, zwlr_layer_surface_v1*) {
        LayerSurface& surface = surface_of(data);
        surface.events_.surface_closed(surface);
    }};

const wl_callback_listener LayerSurface::frame_listener{
    [](void* data, wl_callback*, std::uint32_t) {
        LayerSurface& surface = surface_of(data);
        wl_callback_destroy(surface.frame_);
        surface.frame_ = nullptr;
    }};

// The compositor takes requests in order: its answer to a round trip sent
// with a commit comes after every event it sent before it took the commit.
const wl_callback_listener LayerSurface::placed_listener{
    [](void* data, wl_callback*, std::uint32_t) {
        LayerSurface& surface = surface_of(data);
        const Placement taken = surface.in_flight_.front();
        surface.in_flight_.pop_front();
        wl_callback_destroy(taken.taken);
        surface.placed_ = taken.at;
    }};

// Each surface hears its own preferred scale.
LayerSurface::LayerSurface(wl_display* display, const CompositorGlobals& globals,
                           const OutputInfo& output, Events& events, const std::string& name,
                           bool on_top, Rect area)
    : display_(display),
      output_(output),
      events_(events),
      surface_(wl_compositor_create_surface(globals.compositor)),
      fractional_(globals.fractional_scales && globals.viewporter
                      ? std::make_unique<FractionalScale>(globals.fractional_scales,
                                                          globals.viewporter, surface_)
                      : nullptr),
      layer_surface_(zwlr_layer_shell_v1_get_layer_surface(
          globals.layer_shell, surface_, output.output, layer_for(on_top), name.c_str())),
      placed_{area.left, area.top} {
    zwlr_layer_surface_v1_add_listener(layer_surface_, &layer_listener, this);
    zwlr_layer_surface_v1_set_anchor(
        layer_surface_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // Panels' zones do not push it, as they do not push a window.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_surface_, -1);
    set_size({area.width(), area.height()});
    place({area.left, area.top});
    // It asks for no keyboard: it reads no keys, and sway 1.7 hands the
    // keyboard back to a layer surface that takes it on demand whenever a
    // window takes it, so that no window would hear a key while it runs.
    commit();
}

LayerSurface::~LayerSurface() {
    if (frame_) wl_callback_destroy(frame_);
    for (const Placement& placement : in_flight_) wl_callback_destroy(placement.taken);
    zwlr_layer_surface_v1_destroy(layer_surface_);
    fractional_.reset();
    wl_surface_destroy(surface_);
}

void LayerSurface::place(Point desktop_position) {
    placing_ = desktop_position;
    zwlr_layer_surface_v1_set_margin(layer_surface_, desktop_position.y - output_.position.y, 0, 0,
                                     desktop_position.x - output_.position.x);
}

void LayerSurface::commit() {
    wl_surface_commit(surface_);
    if (!placing_) return;
    wl_callback* taken = wl_display_sync(display_);
    wl_callback_add_listener(taken, &placed_listener, this);
    in_flight_.push_back({*placing_, taken});
    placing_.reset();
}

void LayerSurface::set_size(Size size) {
    zwlr_layer_surface_v1_set_size(layer_surface_, static_cast<std::uint32_t>(size.width),
                                   static_cast<std::uint32_t>(size.height));
}

int LayerSurface::face_scale() const {
    if (fractional_ && fractional_->preferred() > 0) return fractional_->preferred();
    return output_.scale * scale_denominator;
}

// A fractional face is stretched over the surface by the compositor, at
// buffer scale 1; a whole one is shown at the output's buffer scale.
void LayerSurface::show(ShmBuffers& buffers, const Bitmap& face, const std::vector<Rect>& changed,
                        bool whole) {
    const int scale = face_scale();
    const DeviceScaling scaling(face.size(), scale);
    wl_surface_attach(surface_, buffers.draw(face, scaling, changed), 0, 0);
    if (fractional_ && whole) {
        fractional_->stretch_to(face.size());
    } else if (!fractional_ && scale != shown_scale_) {
        wl_surface_set_buffer_scale(surface_, scale / scale_denominator);
    }
    shown_scale_ = scale;
    for (const Rect part : changed) {
        const Rect damaged = scaling.device_area(part);
        wl_surface_damage_buffer(surface_, damaged.left, damaged.top, damaged.width(),
                                 damaged.height());
    }
    frame_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_, &frame_listener, this);
}

}  // namespace ruler::wayland
