// The test compositor's insides, shared by the files that serve each part of
// the protocol.
#pragma once

#include <wayland-server.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/compositor/test_compositor.h"

namespace wayland_driver {

// A client's buffer, forgotten when the client destroys it.
struct BufferRef {
    wl_listener listener{};  // first: the listener's address is the reference's
    wl_resource* resource = nullptr;
    void hold(wl_resource* buffer);
    void drop();
};

struct Surface {
    TestCompositor::State* state = nullptr;
    wl_resource* resource = nullptr;  // null once the client destroyed it
    // Pending until the next commit.
    BufferRef attached;
    bool buffer_attached = false;
    int buffer_scale = 1;
    std::vector<ruler::Rect> damage;
    std::vector<wl_resource*> frames;
    std::optional<ruler::Size> destination;
    ruler::Size layer_size;
    ruler::Point margin;
    // What the last commit made current.
    BufferRef shown;  // released when another buffer replaces it
    Commit current;
    std::vector<Commit> commits;
    // A layer surface's configure, sent for the size it asks for.
    bool layer = false;
    wl_resource* layer_resource = nullptr;
    std::optional<ruler::Size> configured;
    std::size_t output = 0;
    std::uint32_t layer_kind = 0;
    pid_t pid = 0;
    std::string name_space;
    void commit();
    // Sends a configure where the size asked for was not yet configured.
    void configure();
};

// One output and what its clients bound of it.
struct Output {
    std::size_t index = 0;
    ruler::Size mode;  // device pixels
    int scale = 1;
    ruler::Point position;  // logical pixels on the desktop
    ruler::Size logical_size;
    std::vector<wl_resource*> bound;       // wl_output
    std::vector<wl_resource*> placements;  // zxdg_output_v1
};

struct TestCompositor::State {
    CompositorOptions options;
    std::string folder;
    std::string socket_name;
    wl_display* display = nullptr;
    std::uint32_t serial = 0;
    std::vector<std::unique_ptr<Surface>> surfaces;
    std::vector<std::unique_ptr<Output>> outputs;
    std::vector<Surface*> layer_surfaces;  // in the order made
    Surface* layer_surface = nullptr;      // the latest
    bool configures_held = false;
    std::vector<wl_resource*> fractional_scales;
    std::vector<wl_resource*> pointers;
    std::vector<wl_resource*> relative_pointers;
    wl_resource* pointer_surface = nullptr;  // the surface the pointer entered
    Surface* cursor = nullptr;
    ruler::Point cursor_hotspot;
};

// Each adds its globals to the display.
void add_outputs(TestCompositor::State& state);
void add_surfaces(TestCompositor::State& state);
void add_shells(TestCompositor::State& state);
void add_seat(TestCompositor::State& state);

// Sends the output's whole description to each client that bound it.
void describe(const Output& output);
// The output a wl_output resource stands for.
const Output& output_of(wl_resource* output);
// The surface a wl_surface resource stands for.
Surface& surface_of(wl_resource* surface);
// The usual destructor request.
void destroy_resource(wl_client*, wl_resource* resource);

}  // namespace wayland_driver
