// One layer surface on one output: its wl_surface, the layer surface made of
// it, the fractional scale it hears and the frame it waits for, made together
// and torn down together. Anchored to the output's top-left corner, its
// margins place it on the desktop.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "ruler/wayland/compositor_globals.h"
#include "ruler/wayland/fractional_scale.h"
#include "ruler/wayland/shm_buffers.h"

namespace ruler::wayland {

class LayerSurface {
public:
    // What the compositor tells of the surface.
    class Events {
    public:
        // The first configure: a face may be attached from now on.
        virtual void surface_configured(LayerSurface& surface) = 0;
        // The compositor took the surface away; it may be destroyed at once.
        virtual void surface_closed(LayerSurface& surface) = 0;

    protected:
        ~Events() = default;
    };

    // Asks for the surface and commits it without a buffer; the compositor
    // answers with a configure. `area` is on the desktop.
    LayerSurface(wl_display* display, const CompositorGlobals& globals, const OutputInfo& output,
                 Events& events, const std::string& name, bool on_top, Rect area);
    ~LayerSurface();
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

    wl_surface* surface() const { return surface_; }
    const OutputInfo& output() const { return output_; }
    bool configured() const { return configured_; }
    bool waiting_for_frame() const { return frame_ != nullptr; }
    // Where the compositor has the surface on the desktop: the place of the
    // latest commit it has taken. The pointer's surface coordinates count
    // from there, not from a place still on its way.
    Point placed() const { return placed_; }

    // For the next commit.
    void place(Point desktop_position);
    void set_size(Size size);
    // In 120ths: the compositor's preferred scale where it tells one, else
    // the output's whole scale.
    int face_scale() const;
    // The scale the attached face was drawn for; 0 before the first.
    int shown_scale() const { return shown_scale_; }
    // Draws the `changed` parts of `face` at the face scale into one of
    // `buffers` and attaches it, damaging only those; `whole`: the face is
    // all new, as after a resize or at another scale. The next frame is
    // waited for before another face.
    void show(ShmBuffers& buffers, const Bitmap& face, const std::vector<Rect>& changed,
              bool whole);
    void commit();

private:
    static const zwlr_layer_surface_v1_listener layer_listener;
    static const wl_callback_listener frame_listener;
    static const wl_callback_listener placed_listener;

    // A place committed, and the round trip that tells when the compositor took it.
    struct Placement {
        Point at;
        wl_callback* taken;
    };

    wl_display* display_;
    const OutputInfo& output_;
    Events& events_;
    wl_surface* surface_;
    std::unique_ptr<FractionalScale> fractional_;  // where the compositor offers it
    zwlr_layer_surface_v1* layer_surface_;
    wl_callback* frame_ = nullptr;
    bool configured_ = false;
    int shown_scale_ = 0;
    Point placed_;
    std::optional<Point> placing_;  // for the next commit
    std::deque<Placement> in_flight_;
};

}  // namespace ruler::wayland
