#include "ruler/x11/x11_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "ruler/executable_path.h"
#include "ruler/posix/own_executable.h"
#include "ruler/x11/primary_monitor.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

Display* open_display(const std::string& program) {
    const std::string name = XDisplayName(nullptr);
    if (name.empty()) throw std::runtime_error("cannot open the X display: DISPLAY is not set");
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("cannot open the X display \"" + name + "\"");
    // A started sibling must not inherit the connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    install_x_error_handlers(program, name);
    return display;
}

}  // namespace

X11Backend::X11Backend(int argc, char** argv)
    : argc_(argc),
      argv_(argv),
      executable_(posix::own_executable()),
      display_(open_display(taskbar_name(executable_))),
      atoms_(std::make_unique<Atoms>(display_)),
      visual_(find_true_color_visual(display_)) {}

X11Backend::~X11Backend() { XCloseDisplay(display_); }

std::unique_ptr<NativeWindow> X11Backend::create_window(WindowClient& client,
                                                        const std::string& taskbar_name) {
    const ProgramIdentity identity{taskbar_name, client.icon(), argc_, argv_};
    auto window =
        std::make_unique<X11Window>(display_, *atoms_, visual_, client, identity, executable_);
    window_ = window.get();
    client_ = &client;
    return window;
}

Rect X11Backend::screen_area() const { return primary_monitor(display_); }

int X11Backend::run(NativeWindow& main_window) {
    if (&main_window != window_) throw std::logic_error("the main window is not this display's");
    X11Window& window = *window_;
    pollfd sources[2] = {{ConnectionNumber(display_), POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    unsigned long sent_before = 0;
    while (!window.closed()) {
        // All that has arrived is handled before anything is looked at or
        // painted, and what the handling and the paint ask of the server
        // leaves in one write. What arrives meanwhile waits for the next
        // round, so that a busy connection never keeps the loop from a signal.
        for (int queued = XEventsQueued(display_, QueuedAfterReading);
             queued > 0 && !window.closed(); --queued) {
            XEvent event;
            XNextEvent(display_, &event);
            forget_expected_errors_before(event.xany.serial);
            window.handle(event);
        }
        if (window.closed()) break;
        window.keep_above_ordinary_windows();
        window.paint_if_needed();
        // Xlib's flush also reads what has arrived, replies' stragglers
        // included; with nothing asked since the last one there are none.
        if (NextRequest(display_) != sent_before) {
            XFlush(display_);
            sent_before = NextRequest(display_);
        }
        // However busy the connection, a signal is heard at each wake.
        const int wait = XEventsQueued(display_, QueuedAlready) > 0 ? 0 : -1;
        if (poll(sources, 2, wait) < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waiting for events failed: ") +
                                     std::strerror(errno));
        }
        if ((sources[1].revents & POLLIN) && signals_.take()) client_->close_requested();
    }
    return 0;
}

}  // namespace ruler::x11
