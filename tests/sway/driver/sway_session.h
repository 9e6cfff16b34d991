// A private headless sway for a test: the pixman renderer, no input devices,
// no Xwayland, one output of a fixed size and scale (and more beside it if
// asked), in a runtime folder of its own. Sway refuses to run as root: then it runs as the
// unprivileged user "nobody", and the test's own clients, as root, still reach its socket. Whatever
// fails to start throws, naming the reason: a test never passes or skips without its compositor.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/child_process.h"

// Only where outputs can be unplugged; Xlib's macros stay out of the tests.
namespace window_driver {
class XConnection;
class XServer;
}  // namespace window_driver

namespace sway_driver {

// An output beside the first, the second, third ... output in the order
// given.
struct FurtherOutput {
    ruler::Point position;  // its top-left corner on the desktop, logical pixels
    ruler::Size size;       // logical pixels
    int scale = 1;          // whole; its mode is `size` times it
    ruler::Size device() const { return {size.width * scale, size.height * scale}; }
};

struct SwayOptions {
    // Logical pixels; tall enough for every ruler to grow in place.
    ruler::Size output{1280, 1024};
    int scale = 1;
    std::vector<FurtherOutput> further_outputs = {};
    // Outputs that can be unplugged: windows of a private X server (wlroots'
    // X11 backend, outputs X11-1, X11-2 ...) instead of headless ones
    // (HEADLESS-1 ...), which this wlroots can neither disable nor remove.
    bool unpluggable = false;
    // A scale that is not whole, in 120ths (180: 1.5), in place of `scale`;
    // the output then has `output` times it device pixels, rounded.
    int fractional_scale = 0;
    // The first output's size in device pixels.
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
    // Runs a sway command ("output HEADLESS-2 position 1280 0"); throws when
    // sway refuses it.
    void command(const std::string& text) const;
    // The smallest rectangle holding every output asked for at the start, the
    // first one's at 0, 0.
    ruler::Rect desktop() const;
    // The whole scale of the output holding `point` (logical pixels), the
    // first one's where none does.
    int scale_at(ruler::Point point) const;
    // Sway's name of the n-th output, counted from 1.
    std::string output_name(int n) const;
    // Takes an output away, as if its cable were pulled; returns once sway has
    // let it go. Only where the outputs are unpluggable.
    void unplug(const std::string& output);
    // Adds an unpluggable output where `place` says; returns its name.
    std::string plug(FurtherOutput place);

private:
    SwayOptions options_;
    std::string runtime_directory_;
    std::string socket_;
    // The X server whose windows are the unpluggable outputs, and the
    // connection that keeps its atoms and unplugs them.
    std::unique_ptr<window_driver::XServer> output_host_;
    std::unique_ptr<window_driver::XConnection> host_connection_;
    int outputs_made_ = 0;
    std::unique_ptr<window_driver::ChildProcess> sway_;
};

}  // namespace sway_driver
