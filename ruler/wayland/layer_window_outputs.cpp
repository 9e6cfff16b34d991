// A layer surface shows on one output only. The ruler keeps its place on the
// desktop and, when that comes to lie on another output or its own goes,
// shows there through a new surface; the old one stays until the new one has
// its face, so that the ruler is never missing longer than a frame.
#include <algorithm>

#include "ruler/wayland/layer_window.h"

namespace ruler::wayland {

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
    if (!surface_ || &to != &surface_->output()) move_surface_to(to);
}

void LayerWindow::move_surface_to(const OutputInfo& output) {
    // One waiting to replace the shown one that never showed goes: the older stays.
    if (!retiring_) retiring_ = std::move(surface_);
    LayerSurface::Events& events = *this;
    surface_ =
        std::make_unique<LayerSurface>(display_, globals_, output, events, name_, on_top_, area());
    margins_changed_ = size_changed_ = layer_changed_ = false;
    if (input_) input_->listen(surface_->surface(), this);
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
    if (input_) input_->listen(nullptr, nullptr);
    surface_.reset();
    // A drag or press on it ended with it.
    face_press_.reset();
    button_held_ = false;
}

void LayerWindow::surface_closed(LayerSurface& surface) {
    if (&surface == retiring_.get()) {
        retiring_.reset();
        return;
    }
    if (&surface != surface_.get()) return;
    // Not on that output again until it describes itself anew, nor on any
    // other that closed one before and has not.
    if (!refuses(&surface.output())) refused_.push_back(&surface.output());
    lose_surface();
    find_home(nullptr);
}

void LayerWindow::output_changed(const OutputInfo& output) {
    stop_refusing(&output);
    if (!shown_) return;
    if (!surface_) {
        find_home(nullptr);
    } else if (&output == &surface_->output()) {
        // It may have moved on the desktop: the ruler keeps its place there.
        margins_changed_ = true;
    }
}

void LayerWindow::output_removed(const OutputInfo& output) {
    if (retiring_ && &retiring_->output() == &output) retiring_.reset();
    stop_refusing(&output);
    if (!surface_ || &output != &surface_->output()) return;
    lose_surface();
    find_home(&output);
}

}  // namespace ruler::wayland
