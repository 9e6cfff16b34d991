/*
 * Runs a small Wayland compositor inside the test's own process, on a socket in a fresh folder
 * under /tmp. The constructor sets up the display and its globals around one shared State, whose
 * address the output handlers get as their user data. A client started with client_environment()
 * connects to that socket, but is answered only while the test is inside serve_until(), which runs
 * the event loop. The test then reads what the client committed from the same State, and
 * prefer_scale() sends events the other way.
 */
#include "tests/wayland/test_compositor.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tests/wayland/compositor_state.h"
#include "tests/wayland/fractional_scale_server_protocol.h"
#include "tests/wayland/xdg_output_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// The `struct` keyword is needed: the protocol header also declares a variable
// wl_output_interface, the one passed to wl_resource_create.
const struct wl_output_interface output_requests = {.release = destroy_resource};

// Runs once for each bind and describes the output at once, since a client learns its size and
// scale only from these events. The options are read at that moment.
void bind_output(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    const State& state = *static_cast<State*>(data);
    wl_resource* output =
        wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(output, &output_requests, data, nullptr);
    const ruler::Size mode = state.options.mode;
    // The physical size is in millimetres: a quarter of the mode means 4 pixels to the millimetre,
    // about 102 dpi, so a mode 1280 wide is 320 mm.
    wl_output_send_geometry(output, 0, 0, mode.width / 4, mode.height / 4,
                            WL_OUTPUT_SUBPIXEL_UNKNOWN, "test", "output",
                            WL_OUTPUT_TRANSFORM_NORMAL);
    // The refresh rate is in thousandths of a hertz, so this is 60 Hz.
    wl_output_send_mode(output, WL_OUTPUT_MODE_CURRENT, mode.width, mode.height, 60000);
    // Scale and done came with version 2 of wl_output; a client bound at version 1 does not know
    // these events and must not be sent them. Done goes last, as it tells the client that the
    // description is complete.
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION) {
        wl_output_send_scale(output, state.options.output_scale);
    }
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION) wl_output_send_done(output);
}

const struct zxdg_output_v1_interface xdg_output_requests = {.destroy = destroy_resource};

const struct zxdg_output_manager_v1_interface xdg_output_manager_requests = {
    .destroy = destroy_resource,
    .get_xdg_output =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource*) {
            const State& state = *static_cast<State*>(wl_resource_get_user_data(resource));
            wl_resource* output = wl_resource_create(client, &zxdg_output_v1_interface,
                                                     wl_resource_get_version(resource), id);
            wl_resource_set_implementation(output, &xdg_output_requests, nullptr, nullptr);
            zxdg_output_v1_send_logical_position(output, 0, 0);
            // logical_size may be dereferenced unchecked because the constructor offers this
            // manager only when the option is set.
            zxdg_output_v1_send_logical_size(output, state.options.logical_size->width,
                                             state.options.logical_size->height);
            zxdg_output_v1_send_done(output);
        },
};

void bind_xdg_output_manager(wl_client* client, void* data, std::uint32_t version,
                             std::uint32_t id) {
    wl_resource* manager = wl_resource_create(client, &zxdg_output_manager_v1_interface,
                                              static_cast<int>(version), id);
    // `data` becomes the manager's user data, from which get_xdg_output takes the State.
    wl_resource_set_implementation(manager, &xdg_output_manager_requests, data, nullptr);
}

// A listening socket in `folder`, for the display to accept clients on.
int listening_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, since the terminating nul copied below needs a
    // byte of its own.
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
    // mkdtemp replaces the X's in the string's own buffer, so `folder` holds the real name only
    // from here on.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a runtime folder");
    state.folder = folder;
    state.socket_name = "wayland-test";
    state.display = wl_display_create();
    if (!state.display) throw std::runtime_error("cannot create a Wayland display");
    // On success the display takes over the descriptor and closes it when it is destroyed.
    if (wl_display_add_socket_fd(state.display,
                                 listening_socket(folder + "/" + state.socket_name)) != 0) {
        throw std::runtime_error("the display takes no socket");
    }
    // Version 3 is the highest a client can bind, so the name and description events of version 4
    // are not called for. `&state` points to the heap object held by state_, which must outlive
    // the display.
    wl_global_create(state.display, &wl_output_interface, 3, &state, bind_output);
    if (options.logical_size) {
        wl_global_create(state.display, &zxdg_output_manager_v1_interface, 1, &state,
                         bind_xdg_output_manager);
    }
    add_surfaces(state);
    add_shells(state);
    add_seat(state);
}

TestCompositor::~TestCompositor() {
    // Clients go first, because wl_display_destroy does not destroy them. State is still alive
    // here for whatever their resources' destruction touches, as members are destroyed after this
    // body.
    wl_display_destroy_clients(state_->display);
    wl_display_destroy(state_->display);
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(state_->folder, ignored);
}

std::vector<std::pair<std::string, std::optional<std::string>>> TestCompositor::client_environment()
    const {
    // libwayland's client prefers WAYLAND_SOCKET to WAYLAND_DISPLAY, so an inherited one would
    // lead it past this socket. It is listed without a value, as is DISPLAY.
    return {{"XDG_RUNTIME_DIR", state_->folder},
            {"WAYLAND_DISPLAY", state_->socket_name},
            {"WAYLAND_SOCKET", std::nullopt},
            {"DISPLAY", std::nullopt}};
}

// Serves clients on the calling thread until `condition` holds, and returns false on timeout. The
// condition is tested before the deadline, so a timeout of zero still tests it once, but
// dispatches nothing.
bool TestCompositor::serve_until(const std::function<bool()>& condition,
                                 std::chrono::milliseconds timeout) {
    wl_event_loop* loop = wl_display_get_event_loop(state_->display);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        wl_display_flush_clients(state_->display);
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Waiting at most 10 ms lets the condition and the deadline be looked at again even when
        // no client sends anything.
        wl_event_loop_dispatch(loop, 10);
    }
}

// Without a layer surface this is a shared empty list; otherwise it refers to the surface's own
// list, not a copy.
const std::vector<Commit>& TestCompositor::layer_commits() const {
    static const std::vector<Commit> none;
    return state_->layer_surface ? state_->layer_surface->commits : none;
}

// Null until a cursor surface is set and has been committed at least once.
const Commit* TestCompositor::cursor() const {
    const Surface* cursor = state_->cursor;
    return cursor && !cursor->commits.empty() ? &cursor->current : nullptr;
}

ruler::Point TestCompositor::cursor_hotspot() const { return state_->cursor_hotspot; }

// The scale is in 120ths, as the protocol sends it: 180 means 1.5. The flush sends the events now,
// without waiting for the next serve_until().
void TestCompositor::prefer_scale(int scale_120ths) {
    for (wl_resource* scale : state_->fractional_scales) {
        wp_fractional_scale_v1_send_preferred_scale(scale,
                                                    static_cast<std::uint32_t>(scale_120ths));
    }
    wl_display_flush_clients(state_->display);
}

}  // namespace wayland_driver
