// A private headless sway for a test: the pixman renderer, no input devices,
// no Xwayland, one output of a fixed size and scale, in a runtime folder of
// its own. Sway refuses to run as root: then it runs as the unprivileged user
// "nobody", and the test's own clients, as root, still reach its socket.
// Whatever fails to start throws, naming the reason: a test never passes or
// skips without its compositor.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/child_process.h"

namespace sway_driver {

struct SwayOptions {
    // Logical pixels; tall enough for every ruler to grow in place.
    ruler::Size output{1280, 1024};
    int scale = 1;
    // A scale that is not whole, in 120ths (180: 1.5), in place of `scale`;
    // the output then has `output` times it device pixels, rounded.
    int fractional_scale = 0;
    ruler::Size device() const;
};

class SwaySession {
public:
    explicit SwaySession(SwayOptions options = {});
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // What a client of this compositor needs in its environment; DISPLAY is removed.
    std::vector<std::pair<std::string, std::optional<std::string>>> client_environment() const;
    // The socket's full path, which WAYLAND_DISPLAY may name.
    std::string socket_path() const { return runtime_directory_ + "/" + socket_; }
    const SwayOptions& options() const { return options_; }
    // Ends the compositor under its clients, as a crash would.
    void kill_compositor();

private:
    SwayOptions options_;
    std::string runtime_directory_;
    std::string socket_;
    std::unique_ptr<window_driver::ChildProcess> sway_;
};

}  // namespace sway_driver
