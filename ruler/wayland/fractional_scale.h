// A surface drawn at the compositor's preferred fractional scale: it hears the
// scale (wp_fractional_scale_v1) and stretches a buffer of device pixels over
// the surface's logical size (wp_viewporter), with the buffer scale left at 1.
#pragma once

#include <wayland-client.h>

#include "ruler/pixels.h"
#include "ruler/wayland/fractional_scale_protocol.h"
#include "ruler/wayland/viewporter_protocol.h"

namespace ruler::wayland {

class FractionalScale {
public:
    FractionalScale(wp_fractional_scale_manager_v1* scales, wp_viewporter* viewporter,
                    wl_surface* surface);
    ~FractionalScale();
    FractionalScale(const FractionalScale&) = delete;
    FractionalScale& operator=(const FractionalScale&) = delete;

    // In 120ths; 0 until the compositor has said.
    int preferred() const { return preferred_; }
    // For the next commit: the logical size the buffer is stretched over.
    void stretch_to(Size logical);

private:
    static const wp_fractional_scale_v1_listener listener;

    wp_fractional_scale_v1* scale_;
    wp_viewport* viewport_;
    int preferred_ = 0;
};

}  // namespace ruler::wayland
