#include "tests/sway/driver/sway_session.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/window/driver/wait.h"

namespace sway_driver {
namespace {

// Sway runs as root nowhere; as anyone else it runs as the test does.
std::vector<std::string> sway_command(const std::string& folder, const std::string& config) {
    if (geteuid() != 0) return {"sway", "-c", config};
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("sway cannot run as root, and there is no user nobody");
    if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        throw std::runtime_error("cannot hand the sway runtime folder to nobody: " +
                                 std::string(std::strerror(errno)));
    }
    return {"setpriv",
            "--reuid=" + std::to_string(nobody->pw_uid),
            "--regid=" + std::to_string(nobody->pw_gid),
            "--clear-groups",
            "sway",
            "-c",
            config};
}

// The socket sway chose, once it listens.
std::string listening_socket(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        if (name.rfind("wayland-", 0) == 0 && entry.is_socket(error)) return name;
    }
    return {};
}

struct OutputProbe {
    ruler::Size mode;
};

// Whether the compositor at `path` shows an output of `device` pixels yet: it
// listens before it has read its configuration.
bool output_ready(const std::string& path, ruler::Size device) {
    wl_display* display = wl_display_connect(path.c_str());
    if (!display) return false;
    OutputProbe probe;
    wl_output_listener output_listener{};
    output_listener.geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                  const char*, const char*, int32_t) {};
    output_listener.mode = [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height,
                              int32_t) {
        if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<OutputProbe*>(data)->mode = {width, height};
    };
    output_listener.done = [](void*, wl_output*) {};
    output_listener.scale = [](void*, wl_output*, int32_t) {};
    struct Globals {
        wl_output* output = nullptr;
        OutputProbe* probe;
        const wl_output_listener* listener;
    } globals{nullptr, &probe, &output_listener};
    const wl_registry_listener registry_listener{
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto& found = *static_cast<Globals*>(data);
            if (std::strcmp(interface, wl_output_interface.name) != 0 || found.output) return;
            found.output =
                static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
            wl_output_add_listener(found.output, found.listener, found.probe);
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (globals.output) wl_output_destroy(globals.output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return probe.mode == device;
}

}  // namespace

ruler::Size SwayOptions::device() const {
    if (!fractional_scale) return {output.width * scale, output.height * scale};
    return {(output.width * fractional_scale + 60) / 120,
            (output.height * fractional_scale + 60) / 120};
}

SwaySession::SwaySession(SwayOptions options) : options_(options) {
    std::string folder = "/tmp/sway-driver-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a sway runtime folder");
    runtime_directory_ = folder;
    const std::string config = folder + "/config";
    const ruler::Size device = options.device();
    std::ofstream(config) << "xwayland disable\n"
                          << "output HEADLESS-1 mode " << device.width << "x" << device.height
                          << " position 0 0 scale "
                          << (options.fractional_scale ? options.fractional_scale / 120.0
                                                       : options.scale)
                          << "\n";
    window_driver::LaunchOptions launch;
    launch.argv = sway_command(folder, config);
    launch.environment = {{"XDG_RUNTIME_DIR", folder},       {"HOME", folder},
                          {"WLR_BACKENDS", "headless"},      {"WLR_RENDERER", "pixman"},
                          {"WLR_LIBINPUT_NO_DEVICES", "1"},  {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt}, {"WAYLAND_SOCKET", std::nullopt},
                          {"SWAYSOCK", std::nullopt}};
    sway_ = std::make_unique<window_driver::ChildProcess>(launch);
    const auto ended = [&] {
        return sway_->wait_for_exit(std::chrono::milliseconds(0)).has_value();
    };
    const bool up = window_driver::wait_until([&] {
        if (ended()) return true;
        socket_ = listening_socket(folder);
        return !socket_.empty() && output_ready(socket_path(), device);
    });
    if (!up || ended()) {
        throw std::runtime_error(std::string("sway ") +
                                 (ended() ? "ended" : "showed no output within 10 s") + ": " +
                                 sway_->error_output());
    }
}

SwaySession::~SwaySession() {
    sway_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(runtime_directory_, ignored);
}

std::vector<std::pair<std::string, std::optional<std::string>>> SwaySession::client_environment()
    const {
    return {{"XDG_RUNTIME_DIR", runtime_directory_},
            {"WAYLAND_DISPLAY", socket_},
            {"DISPLAY", std::nullopt}};
}

void SwaySession::kill_compositor() {
    sway_->send_signal(SIGKILL);
    sway_->wait_for_exit(window_driver::generous_timeout);
}

}  // namespace sway_driver
