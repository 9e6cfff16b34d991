// The Wayland kind of XServer: weston on its headless backend in a runtime
// folder of its own, its Xwayland the test's X server.
#include <X11/Xlib.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/x_server.h"

namespace window_driver {
namespace {

constexpr const char* announcement = "xserver listening on display ";

// Weston names its Xwayland's display in its log once it listens there.
std::optional<std::string> announced_display(const std::string& log) {
    const auto at = log.find(announcement);
    if (at == std::string::npos) return std::nullopt;
    const auto start = at + std::string(announcement).size();
    const auto end = log.find_first_of("\r\n", start);
    if (end == std::string::npos) return std::nullopt;
    return log.substr(start, end - start);
}

}  // namespace

void XServer::start_wayland(const XServerOptions& options) {
    // Weston binds Xwayland's socket in the X folder but, unlike Xvfb, does not
    // make it: a session run alone before any Xvfb would find none.
    const char* x_sockets = "/tmp/.X11-unix";
    if (mkdir(x_sockets, 01777) == 0) chmod(x_sockets, 01777);
    std::string folder = "/tmp/window-driver-wayland-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a Wayland runtime folder");
    runtime_directory_ = folder;
    LaunchOptions launch;
    launch.argv = {"weston",
                   "--backend=headless-backend.so",
                   "--xwayland",
                   "--no-config",
                   "--idle-time=0",
                   "--socket=wayland-test",
                   "--width=" + std::to_string(options.screen.width),
                   "--height=" + std::to_string(options.screen.height)};
    launch.environment = {{"XDG_RUNTIME_DIR", folder},
                          {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"WAYLAND_SOCKET", std::nullopt}};
    server_ = std::make_unique<ChildProcess>(launch);
    const auto ended = [&] { return server_->wait_for_exit(std::chrono::milliseconds(0)); };
    std::optional<std::string> display;
    wait_until([&] { return ended() || (display = announced_display(server_->error_output())); });
    if (!display) {
        throw std::runtime_error(std::string("weston ") +
                                 (ended() ? "ended" : "named no Xwayland display within 10 s") +
                                 ": " + server_->error_output());
    }
    display_ = *display;
    // Xwayland starts with its first client; it is up once one gets in.
    Display* probe = nullptr;
    wait_until([&] { return ended() || (probe = XOpenDisplay(display_.c_str())); });
    if (!probe) {
        throw std::runtime_error("Xwayland did not come up on " + display_ + ": " +
                                 server_->error_output());
    }
    XCloseDisplay(probe);
}

}  // namespace window_driver
