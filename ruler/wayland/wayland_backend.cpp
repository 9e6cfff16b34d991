/*
 * Connects to the compositor, checks that it offers what the ruler needs, and runs the event loop
 * on that connection. The loop's steps work as a set: dispatch handles events already queued,
 * flush_before_wait announces a read and sends the requests, and after_wait either carries out
 * that read or cancels it. Events read are only queued, so they take effect at the next dispatch.
 * A failure on the connection ends in an exception from connection_lost.
 */
#include "ruler/wayland/wayland_backend.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ruler/posix/own_executable.h"
#include "ruler/posix/signal_events.h"
#include "ruler/wayland/library_log.h"
#include "ruler/wayland/output_choice.h"

namespace ruler::wayland {

WaylandBackend::WaylandBackend(wl_display* display, std::unique_ptr<CompositorGlobals> globals)
    : executable_(posix::own_executable()),
      connection_(display, wl_display_disconnect),
      display_(display),
      globals_(std::move(globals)),
      cursor_(globals_->compositor, globals_->shm),
      input_(globals_->seat_name ? std::make_unique<SeatInput>(*globals_, cursor_) : nullptr) {
    globals_->on_output_changed = [this](const OutputInfo& output) {
        // Outputs may change before a window exists; there is nobody to tell then.
        if (window_) window_->output_changed(output);
    };
    globals_->on_output_removed = [this](const OutputInfo& output) {
        if (window_) window_->output_removed(output);
    };
}

std::unique_ptr<NativeWindow> WaylandBackend::create_window(WindowClient& client,
                                                            const std::string& taskbar_name) {
    auto window = std::make_unique<LayerWindow>(display_, *globals_, input_.get(), client,
                                                taskbar_name, executable_);
    // Borrowed: the caller owns the window and must keep it alive while the loop runs or outputs
    // are reported.
    window_ = window.get();
    return window;
}

// The compositor names no primary output: as on X11 without one, the ruler
// centres on the output holding the desktop's origin, else on the first.
Rect WaylandBackend::screen_area() const {
    OutputAreas areas;
    for (const auto& info : globals_->outputs) areas.push_back(info->area());
    const auto chosen = centring_output(areas);
    return chosen ? areas[*chosen] : Rect{};
}

void WaylandBackend::connection_lost() const {
    const int error = wl_display_get_error(display_);
    // Only after EPROTO does libwayland hold the details of a protocol error; other values are
    // plain errno codes.
    if (error == EPROTO) {
        const wl_interface* interface = nullptr;
        std::uint32_t object = 0;
        const std::uint32_t code = wl_display_get_protocol_error(display_, &interface, &object);
        throw std::runtime_error("the Wayland compositor ended the connection: protocol error " +
                                 std::to_string(code) + " on " +
                                 (interface ? interface->name : "an unknown object"));
    }
    throw std::runtime_error(std::string("lost the Wayland compositor: ") + std::strerror(error));
}

int WaylandBackend::run() {
    if (!window_) throw std::logic_error("no window to run");
    posix::SignalEvents signals;
    return posix::run_event_loop(*this, *window_, signals);
}

void WaylandBackend::dispatch() {
    if (wl_display_dispatch_pending(display_) < 0) connection_lost();
}

// Events queued already are dispatched before any wait. A full socket is
// waited out; anything else ends the connection.
bool WaylandBackend::flush_before_wait() {
    // This fails while events are still queued. No read is pending then, and false tells the loop
    // to dispatch before it tries again.
    if (wl_display_prepare_read(display_) != 0) return false;
    reading_ = true;
    while (wl_display_flush(display_) < 0) {
        if (errno != EAGAIN) {
            // The announced read has to be withdrawn before throwing, as libwayland makes other
            // readers wait for it.
            after_wait(false);
            connection_lost();
        }
        pollfd writable{descriptor(), POLLOUT, 0};
        // The result does not matter: after an interrupted wait, too, the flush is simply tried
        // again and decides.
        poll(&writable, 1, -1);
    }
    return true;
}

void WaylandBackend::after_wait(bool readable) {
    // Without an announced read there is nothing to finish, so a call after flush_before_wait
    // returned false does no harm.
    if (!reading_) return;
    reading_ = false;
    if (!readable) {
        wl_display_cancel_read(display_);
    } else if (wl_display_read_events(display_) < 0) {
        connection_lost();
    }
}

std::unique_ptr<Backend> layer_shell_backend(std::string& why_not) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    // Checked first because libwayland falls back to a default socket name when the variable is
    // unset.
    if (!name || !*name) {
        why_not = "WAYLAND_DISPLAY is not set";
        return nullptr;
    }
    // Set before connecting, so that the reason for a failed connection is caught as well.
    keep_library_messages();
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        const std::string said = take_library_message();
        why_not = std::string("cannot connect to the Wayland compositor \"") + name + "\"" +
                  (said.empty() ? "" : " (" + said + ")");
        return nullptr;
    }
    // A started sibling must not inherit the connection.
    fcntl(wl_display_get_fd(display), F_SETFD, FD_CLOEXEC);
    auto globals = std::make_unique<CompositorGlobals>(display);
    const std::string missing = globals->missing();
    if (!missing.empty()) {
        // The globals were bound on this connection, so they go before it is closed.
        globals.reset();
        wl_display_disconnect(display);
        why_not = std::string("the Wayland compositor \"") + name + "\": " + missing;
        return nullptr;
    }
    // From here the backend owns the connection and closes it.
    return std::make_unique<WaylandBackend>(display, std::move(globals));
}

}  // namespace ruler::wayland
