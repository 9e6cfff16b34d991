#include "ruler/x11/x11_backend.h"

#include <X11/XKBlib.h>
#include <fcntl.h>

#include <stdexcept>

#include "ruler/executable_path.h"
#include "ruler/posix/captured_errors.h"
#include "ruler/posix/own_executable.h"
#include "ruler/posix/signal_events.h"
#include "ruler/x11/primary_monitor.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

Display* open_display(const std::string& program) {
    const std::string name = XDisplayName(nullptr);
    if (name.empty()) throw std::runtime_error("cannot open the X display: DISPLAY is not set");
    install_x_error_handlers(program, name);
    // The rulers read no keys: Xlib's keyboard extension would only cost
    // the start two round trips.
    XkbIgnoreExtension(True);
    posix::CapturedErrors library_errors;
    Display* display = XOpenDisplay(nullptr);
    const std::string said = library_errors.text();
    if (!display) {
        throw std::runtime_error("cannot open the X display \"" + name + "\"" +
                                 (said.empty() ? "" : " (" + said + ")"));
    }
    // A started sibling must not inherit the connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    return display;
}

}  // namespace

X11Backend::X11Backend(int argc, char** argv)
    : argc_(argc),
      argv_(argv),
      executable_(posix::own_executable()),
      display_(open_display(taskbar_name(executable_))),
      monitors_(display_),
      atoms_(std::make_unique<Atoms>(display_)),
      manager_name_(display_, *atoms_),
      visual_(find_true_color_visual(display_)) {
    // The rest of the server's answers travel while the form is made.
    monitors_.ask();
    XFlush(display_);
}

X11Backend::~X11Backend() { XCloseDisplay(display_); }

std::unique_ptr<NativeWindow> X11Backend::create_window(WindowClient& client,
                                                        const std::string& taskbar_name) {
    const ProgramIdentity identity{taskbar_name, client.icon(), argc_, argv_};
    auto window = std::make_unique<X11Window>(display_, *atoms_, manager_name_, visual_, client,
                                              identity, executable_);
    window_ = window.get();
    return window;
}

Rect X11Backend::screen_area() const { return primary_monitor(display_, monitors_.take()); }

int X11Backend::run() {
    if (!window_) throw std::logic_error("no window to run");
    posix::SignalEvents signals;
    return posix::run_event_loop(*this, *window_, signals);
}

// What arrives meanwhile waits for the next round, so that a busy connection
// never keeps the loop from a signal.
void X11Backend::dispatch() {
    for (int queued = XEventsQueued(display_, QueuedAfterReading); queued > 0 && !window_->closed();
         --queued) {
        XEvent event;
        XNextEvent(display_, &event);
        forget_expected_errors_before(event.xany.serial);
        window_->handle(event);
    }
}

// Xlib's flush also reads what has arrived, replies' stragglers included;
// with nothing asked since the last one there are none.
bool X11Backend::flush_before_wait() {
    if (NextRequest(display_) != sent_before_) {
        XFlush(display_);
        sent_before_ = NextRequest(display_);
    }
    return XEventsQueued(display_, QueuedAlready) == 0;
}

}  // namespace ruler::x11
