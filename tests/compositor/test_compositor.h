// A small Wayland compositor inside a test, on libwayland-server: one output
// of a chosen mode and scale, and where asked further ones beside it, shared
// memory, the layer shell, and where asked the viewporter and the
// fractional-scale manager with a preferred scale and xdg-output with logical
// sizes and positions, and a seat whose pointer the test moves, relative
// motion included unless told otherwise. It draws
// nothing: it keeps what each commit of a surface made current, for the test
// to read, and closes layer surfaces or has outputs describe themselves anew
// when the test says.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/wait.h"

namespace wayland_driver {

struct CompositorOptions {
    ruler::Size mode{2560, 1600};  // device pixels
    int output_scale = 1;          // the whole scale wl_output tells
    // In 120ths; 0 offers neither the fractional-scale manager nor the viewporter.
    int preferred_scale = 0;
    // The output's logical size told through xdg-output; none offers no xdg-output.
    std::optional<ruler::Size> logical_size = std::nullopt;
    // Outputs after the first, of scale 1, placed on the desktop through
    // xdg-output (which they offer); the first lies at the origin.
    struct Further {
        ruler::Point position;
        ruler::Size size;
    };
    std::vector<Further> further_outputs = {};
    // False offers no relative pointer: the pointer tells only where it is
    // on a surface, as an absolute one (a tablet, a touch screen) does.
    bool relative_motion = true;
};

// What one commit of a surface made current.
struct Commit {
    ruler::Bitmap buffer;  // device pixels, the last one attached
    int buffer_scale = 1;
    std::optional<ruler::Size> destination;  // the viewport's, where one is set
    std::vector<ruler::Rect> damage;         // buffer pixels, of this commit
    ruler::Point margin;                     // a layer surface's left and top margins
    // A layer surface's: the output it was made for, in the order of the
    // options (none named: the first), and its layer.
    std::size_t output = 0;
    std::uint32_t layer = 0;
};

class TestCompositor {
public:
    // Listens on a socket of its own; throws when it cannot.
    explicit TestCompositor(CompositorOptions options);
    ~TestCompositor();
    TestCompositor(const TestCompositor&) = delete;
    TestCompositor& operator=(const TestCompositor&) = delete;

    const CompositorOptions& options() const;
    // What a client needs in its environment to reach this compositor only.
    std::vector<std::pair<std::string, std::optional<std::string>>> client_environment() const;

    // Serves the clients until `condition` holds or `timeout` has passed; says which.
    bool serve_until(const std::function<bool()>& condition,
                     std::chrono::milliseconds timeout = window_driver::generous_timeout);

    // The commits of the latest layer surface, in order; empty before its first.
    const std::vector<Commit>& layer_commits() const;
    // How many layer surfaces clients made so far, and whether one (counted
    // from 0 in that order) is still there.
    std::size_t layer_surface_count() const;
    bool layer_surface_alive(std::size_t which) const;
    // One of them as its client made it and last committed it.
    struct LayerSurface {
        pid_t pid;               // its client's
        std::string name_space;  // the name it gave it
        const Commit* current;   // null before its first commit
    };
    LayerSurface layer_surface(std::size_t which) const;
    // Takes a layer surface away, as when its output goes.
    void close_layer_surface(std::size_t which);
    // While held, a new layer surface waits for its first configure.
    void hold_configures(bool held);
    // The output (counted as in the options) describes itself anew.
    void describe_output(std::size_t which);
    // What the surface last set as the pointer's shape shows, and its hotspot.
    const Commit* cursor() const;
    ruler::Point cursor_hotspot() const;

    // A new preferred scale for every surface that asked for one.
    void prefer_scale(int scale_120ths);
    // Whether a client holds the seat's pointer, which the calls below need.
    bool has_pointer() const;
    // The pointer enters the latest layer surface, or the one counted as
    // above, at `surface` (logical pixels), or moves there.
    void point_at(ruler::Point surface);
    void point_at(ruler::Point surface, std::size_t which);
    // The pointer's own motion by `by`, before the motion it makes on a surface.
    void shift_pointer(ruler::Point by);
    // The left button pressed or released where the pointer is.
    void press(bool pressed);

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace wayland_driver
