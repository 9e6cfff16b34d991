/*
 * Starts a private sway in a fresh folder under /tmp and takes it as up only once its outputs have
 * the sizes asked for. The constructor writes the configuration, picks the headless or the X11
 * backend, launches sway and then polls: first for a socket in the folder, then with a short
 * Wayland connection that reads the output modes. Afterwards sway is steered by swaymsg through
 * its command socket, while unplugging closes a window on the private X server. The runtime folder
 * ties this together, as both sockets are found by searching it.
 */
#include "tests/sway/driver/sway_session.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

namespace sway_driver {
namespace {

// Sway runs as root nowhere; as anyone else it runs as the test does.
std::vector<std::string> sway_command(const std::string& folder, const std::string& config) {
    if (geteuid() != 0) return {"sway", "-c", config};
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("sway cannot run as root, and there is no user nobody");
    // mkdtemp makes the folder accessible to its owner alone, so nobody could create no sockets in
    // it before this.
    if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        throw std::runtime_error("cannot hand the sway runtime folder to nobody: " +
                                 std::string(std::strerror(errno)));
    }
    // Changing the user and group ids alone would leave root's supplementary groups in place;
    // --clear-groups drops them.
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
    // With an error code, a folder that cannot be opened gives an empty walk and so an empty name,
    // which the constructor's polling takes as "not yet".
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        // The socket test passes over the lock file, such as wayland-1.lock, that lies beside the
        // socket under the same prefix.
        if (name.rfind("wayland-", 0) == 0 && entry.is_socket(error)) return name;
    }
    return {};
}

struct OutputProbe {
    std::vector<ruler::Size> modes;
};

// Width decides, then height: 1280x800 comes before 1280x1024. Sorting both lists this way makes
// their comparison independent of the order in which outputs are announced.
bool by_size(ruler::Size a, ruler::Size b) {
    return std::pair{a.width, a.height} < std::pair{b.width, b.height};
}

// Whether the compositor at `path` shows outputs of `devices` pixels yet: it
// listens before it has read its configuration.
bool output_ready(const std::string& path, std::vector<ruler::Size> devices) {
    // An absolute path is taken as it is, so the test's own XDG_RUNTIME_DIR plays no part.
    wl_display* display = wl_display_connect(path.c_str());
    if (!display) return false;
    OutputProbe probe;
    // libwayland aborts on an event whose handler is null, so all four events of version 2 get
    // one, even those the probe ignores.
    wl_output_listener output_listener{};
    output_listener.geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                  const char*, const char*, int32_t) {};
    output_listener.mode = [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height,
                              int32_t) {
        // An output may list several modes; counting the others would spoil the comparison.
        if (flags & WL_OUTPUT_MODE_CURRENT) {
            static_cast<OutputProbe*>(data)->modes.push_back({width, height});
        }
    };
    output_listener.done = [](void*, wl_output*) {};
    output_listener.scale = [](void*, wl_output*, int32_t) {};
    // The registry handler gets a single data pointer, so this carries both what each new output's
    // listener needs and the list of outputs to destroy later.
    struct Globals {
        std::vector<wl_output*> outputs;
        OutputProbe* probe;
        const wl_output_listener* listener;
    } globals{{}, &probe, &output_listener};
    const wl_registry_listener registry_listener{
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto& found = *static_cast<Globals*>(data);
            if (std::strcmp(interface, wl_output_interface.name) != 0) return;
            auto* output =
                static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
            wl_output_add_listener(output, found.listener, found.probe);
            found.outputs.push_back(output);
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    // The first roundtrip brings the globals, and the handler binds the outputs; the second waits
    // for the modes those outputs then send. With one alone, the list could still be empty.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    for (wl_output* output : globals.outputs) wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    std::sort(probe.modes.begin(), probe.modes.end(), by_size);
    std::sort(devices.begin(), devices.end(), by_size);
    // Duplicates count: two outputs of 1280x1024 need two such modes. An output still at a default
    // size fails here, and the caller asks again.
    return probe.modes == devices;
}

// Sway's command socket, which it makes in its runtime folder.
std::string command_socket(const std::string& folder) {
    // The result is a full path, for swaymsg's -s, where listening_socket gives the bare name that
    // suits WAYLAND_DISPLAY.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        if (name.rfind("sway-ipc.", 0) == 0 && entry.is_socket(error)) return entry.path();
    }
    return {};
}

}  // namespace

ruler::Size SwayOptions::device() const {
    if (!fractional_scale) return {output.width * scale, output.height * scale};
    // Adding 60, half of 120, rounds to the nearest pixel: 1281 at 180 is 1921.5 and gives (230580
    // + 60) / 120 = 1922.
    return {(output.width * fractional_scale + 60) / 120,
            (output.height * fractional_scale + 60) / 120};
}

// options_ has to be set before the body runs, as output_name and desktop read it there.
// outputs_made_ starts at the number of outputs asked for, so with one further output the first
// one plugged in is X11-3.
SwaySession::SwaySession(SwayOptions options)
    : options_(options), outputs_made_(1 + static_cast<int>(options.further_outputs.size())) {
    std::string folder = "/tmp/sway-driver-XXXXXX";
    // mkdtemp replaces the X's in place, so the folder's real name is known only after this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a sway runtime folder");
    runtime_directory_ = folder;
    const std::string config = folder + "/config";
    const ruler::Size device = options.device();
    std::ofstream config_file(config);
    // Modes are in device pixels and positions in logical ones. A fractional scale is written as a
    // decimal number, 180 as 1.5.
    config_file << "xwayland disable\n"
                << "output " << output_name(1) << " mode " << device.width << "x" << device.height
                << " position 0 0 scale "
                << (options.fractional_scale ? options.fractional_scale / 120.0 : options.scale)
                << "\n";
    std::vector<ruler::Size> devices{device};
    for (std::size_t i = 0; i < options.further_outputs.size(); ++i) {
        const FurtherOutput& further = options.further_outputs[i];
        config_file << "output " << output_name(static_cast<int>(i) + 2) << " mode "
                    << further.device().width << "x" << further.device().height << " position "
                    << further.position.x << " " << further.position.y << " scale " << further.scale
                    << "\n";
        devices.push_back(further.device());
    }
    // Closing flushes the buffered text, so the configuration is complete before sway reads it.
    config_file.close();
    window_driver::LaunchOptions launch;
    launch.argv = sway_command(folder, config);
    // Sway puts its sockets in XDG_RUNTIME_DIR; setting it to the folder is what lets
    // listening_socket and command_socket find them.
    launch.environment = {{"XDG_RUNTIME_DIR", folder},       {"HOME", folder},
                          {"WLR_RENDERER", "pixman"},        {"WLR_LIBINPUT_NO_DEVICES", "1"},
                          {"WAYLAND_DISPLAY", std::nullopt}, {"WAYLAND_SOCKET", std::nullopt},
                          {"SWAYSOCK", std::nullopt}};
    // The configuration only describes outputs; the backend creates as many as this number says.
    const std::string outputs = std::to_string(devices.size());
    if (options.unpluggable) {
        const ruler::Rect all = desktop();
        window_driver::XServerOptions host;
        host.screen = {all.width(), all.height()};
        // Sway runs as another user.
        host.extra_arguments = {"-ac"};
        output_host_ = std::make_unique<window_driver::XServer>(host);
        host_connection_ = std::make_unique<window_driver::XConnection>(output_host_->display());
        // wlroots only looks these up: made by nobody yet, its windows would
        // carry no name and ignore being closed.
        for (const char* name :
             {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING"}) {
            host_connection_->atom(name);
        }
        // Waits until the X server has handled the requests, so the atoms exist before sway starts
        // and looks them up.
        XSync(host_connection_->get(), False);
        launch.environment.insert(launch.environment.end(), {{"WLR_BACKENDS", "x11"},
                                                             {"DISPLAY", output_host_->display()},
                                                             {"WLR_X11_OUTPUTS", outputs}});
    } else {
        launch.environment.insert(launch.environment.end(), {{"WLR_BACKENDS", "headless"},
                                                             {"DISPLAY", std::nullopt},
                                                             {"WLR_HEADLESS_OUTPUTS", outputs}});
    }
    sway_ = std::make_unique<window_driver::ChildProcess>(launch);
    const auto ended = [&] {
        return sway_->wait_for_exit(std::chrono::milliseconds(0)).has_value();
    };
    const bool up = window_driver::wait_until([&] {
        // An early end also stops the polling, instead of using up the whole timeout; the check
        // after the loop tells it from success.
        if (ended()) return true;
        // Must come before output_ready, since socket_path is built from socket_.
        socket_ = listening_socket(folder);
        return !socket_.empty() && output_ready(socket_path(), devices);
    });
    if (!up || ended()) {
        throw std::runtime_error(std::string("sway ") +
                                 (ended() ? "ended" : "showed no output within 10 s") + ": " +
                                 sway_->error_output());
    }
}

SwaySession::~SwaySession() {
    // Let go before the folder with its sockets is removed. The X connection and then its server
    // follow after the body, as members are destroyed in reverse order.
    sway_.reset();
    std::error_code ignored;
    // The error code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(runtime_directory_, ignored);
}

std::vector<std::pair<std::string, std::optional<std::string>>> SwaySession::client_environment()
    const {
    // WAYLAND_DISPLAY is a bare name that clients resolve against XDG_RUNTIME_DIR, so these two
    // belong together.
    return {{"XDG_RUNTIME_DIR", runtime_directory_},
            {"WAYLAND_DISPLAY", socket_},
            {"DISPLAY", std::nullopt}};
}

void SwaySession::command(const std::string& text) const {
    const std::string socket = command_socket(runtime_directory_);
    if (socket.empty()) throw std::runtime_error("sway has no command socket");
    window_driver::LaunchOptions launch;
    // The text is one argument and passes through no shell, so it needs no quoting; -s overrides
    // any SWAYSOCK of a surrounding desktop.
    launch.argv = {"swaymsg", "-s", socket, text};
    window_driver::ChildProcess swaymsg(launch);
    const auto status = swaymsg.wait_for_exit(window_driver::generous_timeout);
    // Three failures end here: no exit within the timeout, an end other than a normal exit, and a
    // nonzero exit code.
    if (!status || !status->exited || status->code != 0) {
        throw std::runtime_error("sway refused \"" + text + "\": " + swaymsg.error_output());
    }
}

ruler::Rect SwaySession::desktop() const {
    // A 1280x1024 first output with another of that size at 1280, 0 gives a rectangle of 2560 by
    // 1024.
    ruler::Rect all = ruler::Rect::at({}, options_.output);
    for (const FurtherOutput& further : options_.further_outputs) {
        all = all.unite(ruler::Rect::at(further.position, further.size));
    }
    return all;
}

int SwaySession::scale_at(ruler::Point point) const {
    // The first output needs no test, as it shares the fallback. Under a fractional scale that
    // fallback is still the whole `scale`, such as 2 beside 180.
    for (const FurtherOutput& further : options_.further_outputs) {
        if (ruler::Rect::at(further.position, further.size).contains(point)) return further.scale;
    }
    return options_.scale;
}

std::string SwaySession::output_name(int n) const {
    return (options_.unpluggable ? "X11-" : "HEADLESS-") + std::to_string(n);
}

void SwaySession::unplug(const std::string& output) {
    if (!host_connection_) throw std::runtime_error("these outputs cannot be unplugged");
    Display* x = host_connection_->get();
    // Searches the root's children afresh at each call, so the same lambda first finds the window
    // and later tells that it has gone.
    const auto window_of = [&]() -> Window {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = None;
        if (!XQueryTree(x, host_connection_->root(), &root, &parent, &children, &count)) {
            return None;
        }
        for (unsigned int i = 0; i < count; ++i) {
            // The whole title must match, so X11-1 is not taken for X11-10.
            if (host_connection_->text_property(children[i], "_NET_WM_NAME") ==
                "wlroots - " + output) {
                found = children[i];
            }
        }
        if (children) XFree(children);
        return found;
    };
    const Window window = window_of();
    if (window == None) throw std::runtime_error("no output " + output + " to unplug");
    // This only asks for the close; sway acts on it in its own time, hence the wait below.
    window_driver::request_close(*host_connection_, window);
    XSync(x, False);
    if (!window_driver::wait_until([&] { return window_of() == None; })) {
        throw std::runtime_error("sway kept the output " + output + " for 10 s");
    }
}

std::string SwaySession::plug(FurtherOutput place) {
    if (!host_connection_) throw std::runtime_error("these outputs cannot be plugged in");
    // The count never goes down: after X11-2 is unplugged, the next output is X11-3, not X11-2
    // again.
    const std::string name = output_name(++outputs_made_);
    // Said before it comes, so that it comes there.
    command("output " + name + " mode " + std::to_string(place.device().width) + "x" +
            std::to_string(place.device().height) + " position " +
            std::to_string(place.position.x) + " " + std::to_string(place.position.y) + " scale " +
            std::to_string(place.scale));
    // Returns when sway has accepted the command; unlike unplug, nothing here waits for the output
    // to show.
    command("create_output");
    return name;
}

void SwaySession::kill_compositor() {
    // SIGKILL cannot be caught, so sway gets no chance to take leave of its clients or tidy its
    // sockets.
    sway_->send_signal(SIGKILL);
    sway_->wait_for_exit(window_driver::generous_timeout);
}

}  // namespace sway_driver
