/*
 * Joins a surface's scale object and its viewport, storing the latest scale heard for the owner to
 * ask for and passing the logical size on.
 */
#include "ruler/wayland/fractional_scale.h"

namespace ruler::wayland {

const wp_fractional_scale_v1_listener FractionalScale::listener{
    [](void* data, wp_fractional_scale_v1*, std::uint32_t scale) {
        // Only stored: nothing is redrawn from here, so the owner must compare it with the scale
        // last drawn.
        static_cast<FractionalScale*>(data)->preferred_ = static_cast<int>(scale);
    }};

FractionalScale::FractionalScale(wp_fractional_scale_manager_v1* scales, wp_viewporter* viewporter,
                                 wl_surface* surface)
    : scale_(wp_fractional_scale_manager_v1_get_fractional_scale(scales, surface)),
      viewport_(wp_viewporter_get_viewport(viewporter, surface)) {
    wp_fractional_scale_v1_add_listener(scale_, &listener, this);
}

FractionalScale::~FractionalScale() {
    // Both belong to the surface, so LayerSurface resets this object before it destroys the
    // surface.
    wp_viewport_destroy(viewport_);
    wp_fractional_scale_v1_destroy(scale_);
}

void FractionalScale::stretch_to(Size logical) {
    wp_viewport_set_destination(viewport_, logical.width, logical.height);
}

}  // namespace ruler::wayland
