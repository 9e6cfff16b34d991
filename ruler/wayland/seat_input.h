// The seat's pointer, as far as a ruler listens to it: the pointer over its
// surface and the left button. It takes no keyboard (see create_layer_surface).
#pragma once

#include <wayland-client.h>

#include <cstdint>

#include "ruler/pixels.h"
#include "ruler/wayland/compositor_globals.h"
#include "ruler/wayland/default_cursor.h"

namespace ruler::wayland {

class InputSink {
public:
    // Surface coordinates, whole ruler pixels.
    virtual void pointer_moved(Point surface) = 0;
    // How far the pointer itself went, in logical pixels.
    virtual void pointer_shifted(double dx, double dy) = 0;
    virtual void left_button(bool pressed) = 0;
    // The whole scale of the output the surface is on: the pointer's shape
    // over it is drawn for that.
    virtual int output_scale() const = 0;

protected:
    ~InputSink() = default;
};

class SeatInput {
public:
    // Binds the seat and listens to it from its first event on.
    SeatInput(const CompositorGlobals& globals, DefaultCursor& cursor);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

    // Input to `surface` goes to `sink`; null stops it.
    void listen(wl_surface* surface, InputSink* sink);

private:
    struct Listeners;
    static const wl_seat_listener seat_listener;
    static const wl_pointer_listener pointer_listener;

    void on_capabilities(std::uint32_t capabilities);

    static const zwp_relative_pointer_v1_listener relative_listener;

    wl_seat* seat_;
    zwp_relative_pointer_manager_v1* relative_pointers_;
    DefaultCursor& cursor_;
    wl_pointer* pointer_ = nullptr;
    zwp_relative_pointer_v1* relative_pointer_ = nullptr;
    wl_surface* surface_ = nullptr;
    InputSink* sink_ = nullptr;
};

}  // namespace ruler::wayland
