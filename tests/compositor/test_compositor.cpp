/*
 * Runs a Wayland display on a private socket in a temporary folder and lets a test drive it from
 * its own thread. Clients are served only inside serve_until, where their requests fill the shared
 * State that the accessors read. Calls that send events flush them at once, but the clients'
 * answers are seen only when the test serves again. Pointers and references handed out lead into
 * that State, so they end with the compositor.
 */
#include "tests/compositor/test_compositor.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tests/compositor/compositor_state.h"
#include "tests/compositor/fractional_scale_server_protocol.h"
#include "tests/compositor/layer_shell_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// A listening socket in `folder`, for the display to accept clients on.
int listening_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the copy below includes; a path exactly
    // as long as sun_path is refused.
    if (fd < 0 || path.size() >= sizeof address.sun_path) {
        throw std::runtime_error("cannot make the test compositor's socket");
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0) {
        close(fd);
        throw std::runtime_error("cannot listen on " + path + ": " + std::strerror(errno));
    }
    return fd;
}

}  // namespace

TestCompositor::TestCompositor(CompositorOptions options) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.options = options;
    std::string folder = "/tmp/test-compositor-XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so the name is read from it only
    // afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a runtime folder");
    state.folder = folder;
    state.socket_name = "wayland-test";
    state.display = wl_display_create();
    if (!state.display) throw std::runtime_error("cannot create a Wayland display");
    if (wl_display_add_socket_fd(state.display,
                                 listening_socket(folder + "/" + state.socket_name)) != 0) {
        throw std::runtime_error("the display takes no socket");
    }
    add_outputs(state);
    add_surfaces(state);
    add_shells(state);
    add_seat(state);
}

TestCompositor::~TestCompositor() {
    // wl_display_destroy leaves clients alone, so they go first. Their resources' destroy handlers
    // still use the State, which is freed only after this body.
    wl_display_destroy_clients(state_->display);
    wl_display_destroy(state_->display);
    std::error_code ignored;
    std::filesystem::remove_all(state_->folder, ignored);
}

const CompositorOptions& TestCompositor::options() const { return state_->options; }

std::vector<std::pair<std::string, std::optional<std::string>>> TestCompositor::client_environment()
    const {
    // A client prefers WAYLAND_SOCKET to WAYLAND_DISPLAY, so it is listed without a value, as is
    // DISPLAY, which would lead to an X server.
    return {{"XDG_RUNTIME_DIR", state_->folder},
            {"WAYLAND_DISPLAY", state_->socket_name},
            {"WAYLAND_SOCKET", std::nullopt},
            {"DISPLAY", std::nullopt}};
}

// Flushing comes first so that clients have the events they must answer. The condition is tested
// before the deadline, so even a zero timeout checks it once, and each wait ends after 10 ms at
// most, so a condition that no client event touches is tested again too.
bool TestCompositor::serve_until(const std::function<bool()>& condition,
                                 std::chrono::milliseconds timeout) {
    wl_event_loop* loop = wl_display_get_event_loop(state_->display);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        wl_display_flush_clients(state_->display);
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        wl_event_loop_dispatch(loop, 10);
    }
}

// The reference follows one surface: it sees that surface's later commits, but a newer layer
// surface needs a new call.
const std::vector<Commit>& TestCompositor::layer_commits() const {
    static const std::vector<Commit> none;
    return state_->layer_surface ? state_->layer_surface->commits : none;
}

std::size_t TestCompositor::layer_surface_count() const { return state_->layer_surfaces.size(); }

bool TestCompositor::layer_surface_alive(std::size_t which) const {
    return state_->layer_surfaces.at(which)->layer_resource != nullptr;
}

TestCompositor::LayerSurface TestCompositor::layer_surface(std::size_t which) const {
    const Surface& surface = *state_->layer_surfaces.at(which);
    return {surface.pid, surface.name_space, surface.commits.empty() ? nullptr : &surface.current};
}

// Only tells the client; the surface counts as alive until its layer resource is gone.
void TestCompositor::close_layer_surface(std::size_t which) {
    wl_resource* layer = state_->layer_surfaces.at(which)->layer_resource;
    if (layer) zwlr_layer_surface_v1_send_closed(layer);
    wl_display_flush_clients(state_->display);
}

// On release, configure() skips sizes already sent, so only waiting surfaces hear anything. One
// without a commit is passed over, as its first commit will configure it.
void TestCompositor::hold_configures(bool held) {
    state_->configures_held = held;
    if (!held) {
        for (Surface* surface : state_->layer_surfaces) {
            if (!surface->commits.empty()) surface->configure();
        }
    }
    wl_display_flush_clients(state_->display);
}

void TestCompositor::describe_output(std::size_t which) {
    describe(*state_->outputs.at(which));
    wl_display_flush_clients(state_->display);
}

const Commit* TestCompositor::cursor() const {
    const Surface* cursor = state_->cursor;
    return cursor && !cursor->commits.empty() ? &cursor->current : nullptr;
}

ruler::Point TestCompositor::cursor_hotspot() const { return state_->cursor_hotspot; }

// In 120ths, so 150 means 1.25. The options keep the scale they were given.
void TestCompositor::prefer_scale(int scale_120ths) {
    for (wl_resource* scale : state_->fractional_scales) {
        wp_fractional_scale_v1_send_preferred_scale(scale,
                                                    static_cast<std::uint32_t>(scale_120ths));
    }
    wl_display_flush_clients(state_->display);
}

}  // namespace wayland_driver
