// A layer surface shows on one output only. The ruler keeps its place on the
// desktop and, when that comes to lie on another output or its own goes,
// shows there through a new surface; the old one stays until the new one has
// its face, so that the ruler is never missing longer than a frame.
#include <algorithm>

#include "ruler/wayland/layer_window.h"

namespace ruler::wayland {

// Each surface hears its own preferred scale.
void LayerWindow::make_surface() {
    surface_ = wl_compositor_create_surface(globals_.compositor);
    if (globals_.fractional_scales && globals_.viewporter) {
        fractional_ = std::make_unique<FractionalScale>(globals_.fractional_scales,
                                                        globals_.viewporter, surface_);
    }
    if (input_) input_->listen(surface_, this);
}

bool LayerWindow::refuses(const OutputInfo* output) const {
    return std::find(refused_.begin(), refused_.end(), output) != refused_.end();
}

void LayerWindow::stop_refusing(const OutputInfo* output) {
    refused_.erase(std::remove(refused_.begin(), refused_.end(), output), refused_.end());
}

OutputAreas LayerWindow::output_areas(const OutputInfo* excluded) const {
    OutputAreas areas;
    for (const auto& info : globals_.outputs) {
        const bool usable = info.get() != excluded && !refuses(info.get());
        areas.push_back(usable ? info->area() : Rect{});
    }
    return areas;
}

void LayerWindow::follow_to(std::optional<std::size_t> chosen) {
    if (!chosen) return;
    const OutputInfo& to = *globals_.outputs[*chosen];
    if (&to != output_) move_surface_to(to);
}

void LayerWindow::move_surface_to(const OutputInfo& output) {
    if (layer_surface_) {
        if (frame_) wl_callback_destroy(frame_);
        frame_ = nullptr;
        if (retiring_) {
            // The one waiting to replace it never showed: the older stays.
            zwlr_layer_surface_v1_destroy(layer_surface_);
            fractional_.reset();
            wl_surface_destroy(surface_);
        } else {
            retiring_ = Retiring{surface_, layer_surface_, output_, std::move(fractional_)};
        }
        make_surface();
    }
    output_ = &output;
    configured_ = false;
    shown_scale_ = 0;
    create_layer_surface();
}

void LayerWindow::find_home(const OutputInfo* excluded) {
    const OutputAreas areas = output_areas(excluded);
    auto chosen = output_holding_most(areas, area());
    if (!chosen) chosen = centring_output(areas);
    if (!chosen) return;
    const Point clamped = clamped_into(areas[*chosen], position_, size_);
    margins_changed_ = margins_changed_ || clamped != position_;
    position_ = clamped;
    move_surface_to(*globals_.outputs[*chosen]);
}

// The compositor may take a surface away before or after it tells that the
// output is gone; either way nothing of it is kept.
void LayerWindow::lose_surface() {
    if (frame_) wl_callback_destroy(frame_);
    frame_ = nullptr;
    zwlr_layer_surface_v1_destroy(layer_surface_);
    layer_surface_ = nullptr;
    fractional_.reset();
    wl_surface_destroy(surface_);
    make_surface();
    output_ = nullptr;
    // A drag or press on it ended with it.
    face_press_.reset();
    button_held_ = false;
}

void LayerWindow::drop_retiring() {
    if (!retiring_) return;
    zwlr_layer_surface_v1_destroy(retiring_->layer_surface);
    retiring_->fractional.reset();
    wl_surface_destroy(retiring_->surface);
    retiring_.reset();
}

void LayerWindow::on_closed(zwlr_layer_surface_v1* which) {
    if (retiring_ && which == retiring_->layer_surface) {
        drop_retiring();
        return;
    }
    if (which != layer_surface_) return;
    // Not on that output again until it describes itself anew, nor on any
    // other that closed one before and has not.
    if (!refuses(output_)) refused_.push_back(output_);
    lose_surface();
    find_home(nullptr);
}

void LayerWindow::output_changed(const OutputInfo& output) {
    stop_refusing(&output);
    if (!shown_) return;
    if (!output_) {
        find_home(nullptr);
    } else if (&output == output_) {
        // It may have moved on the desktop: the ruler keeps its place there.
        margins_changed_ = true;
    }
}

void LayerWindow::output_removed(const OutputInfo& output) {
    if (retiring_ && retiring_->output == &output) drop_retiring();
    stop_refusing(&output);
    if (&output != output_) return;
    lose_surface();
    find_home(&output);
}

}  // namespace ruler::wayland
