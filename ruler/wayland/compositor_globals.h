// What the ruler binds of a Wayland compositor's globals, and what it learns of
// its outputs.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "ruler/wayland/bounded_roundtrip.h"
#include "ruler/wayland/fractional_scale_protocol.h"
#include "ruler/wayland/layer_shell_protocol.h"
#include "ruler/wayland/relative_pointer_protocol.h"
#include "ruler/wayland/viewporter_protocol.h"
#include "ruler/wayland/xdg_output_protocol.h"

namespace ruler::wayland {

class CompositorGlobals;

struct OutputInfo {
    wl_output* output = nullptr;
    std::uint32_t global_name = 0;
    CompositorGlobals* owner = nullptr;  // hears of its changes
    zxdg_output_v1* placement = nullptr;
    // Its top-left corner on the desktop, in logical pixels.
    Point position;
    Size mode;  // device pixels, before the output's transform
    int scale = 1;
    bool sideways = false;  // turned by 90 or 270 degrees
    // The compositor's own word on the logical size, where it gives it: at a
    // fractional scale the whole `scale` does not tell it.
    Size told_logical_size;
    // The size a surface is placed on, in its logical pixels.
    Size logical_size() const;
    // Where it lies on the desktop; empty while it has not described itself.
    Rect area() const { return described ? Rect::at(position, logical_size()) : Rect{}; }
    bool described = false;
};

class CompositorGlobals {
public:
    // Binds the globals and waits until the outputs have described themselves,
    // or the compositor has stayed silent for the bound.
    explicit CompositorGlobals(wl_display* display);
    ~CompositorGlobals();
    CompositorGlobals(const CompositorGlobals&) = delete;
    CompositorGlobals& operator=(const CompositorGlobals&) = delete;

    // Why a ruler cannot live on this compositor; empty when it can.
    std::string missing() const;

    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    // The seat, bound by whoever listens to it: it describes itself at once.
    wl_seat* bind_seat() const;
    std::uint32_t seat_name = 0;  // none on a compositor without input
    zwlr_layer_shell_v1* layer_shell = nullptr;
    // How far the pointer moves, whatever the surface under it does: a face
    // drag needs it.
    zwp_relative_pointer_manager_v1* relative_pointers = nullptr;
    // A face at a fractional scale needs both.
    wp_fractional_scale_manager_v1* fractional_scales = nullptr;
    wp_viewporter* viewporter = nullptr;
    std::vector<std::unique_ptr<OutputInfo>> outputs;  // as announced
    // Where the outputs lie on the desktop: wl_output's own position is
    // not reliable (wlroots sends 0, 0 for every output).
    zxdg_output_manager_v1* output_placement = nullptr;
    // An output described itself anew, or came.
    std::function<void(const OutputInfo&)> on_output_changed;
    // An output is about to go: it is still listed during the call.
    std::function<void(const OutputInfo&)> on_output_removed;

    void add_output(std::uint32_t name, wl_output* output);
    void remove_output(std::uint32_t name);
    void place_output(OutputInfo& info);

private:
    wl_registry* registry_;
    Answer answer_ = Answer::given;
};

}  // namespace ruler::wayland
