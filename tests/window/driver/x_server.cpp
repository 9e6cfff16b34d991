/*
 * Starts a display server as a child process, learns its display name, and on Xvfb can add a
 * window manager before the constructor returns. Xvfb reports its number through a pipe; the
 * manager counts as ready once it has taken a probe window. Each start waits for such evidence, so
 * a test can connect at once. Teardown runs in reverse: manager, server, then the runtime folder
 * they used.
 */
#include "tests/window/driver/x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {
namespace {

// Reads the display number Xvfb writes to its -displayfd once it is ready.
std::string read_display_number(int fd, const ChildProcess& server) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + generous_timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is checked again even when nothing
        // arrives.
        if (poll(&ready, 1, 100) <= 0) continue;
        char c = 0;
        // End of file means that no process holds the write end any more, so the server is gone.
        if (read(fd, &c, 1) != 1) {
            throw std::runtime_error("Xvfb ended before it was ready: " + server.error_output());
        }
        if (c == '\n') return number;
        // The number comes as digits and a newline: "42\n" is returned as "42".
        number += c;
    }
    throw std::runtime_error("Xvfb did not report a display within 10 s");
}

}  // namespace

// A Wayland session returns early, so `window_manager` has no effect there: weston manages the
// windows itself.
XServer::XServer(XServerOptions options) {
    if (options.kind == ServerKind::wayland) {
        start_wayland(options);
        return;
    }
    start_xvfb(options);
    if (options.window_manager) start_window_manager(options.manager);
}

void XServer::start_xvfb(const XServerOptions& options) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string screen = std::to_string(options.screen.width) + "x" +
                               std::to_string(options.screen.height) + "x" +
                               std::to_string(options.depth);
    LaunchOptions launch;
    // The 3 is the descriptor number paired with the pipe's write end below. With -noreset the
    // server keeps its state when its last client leaves, as happens when the manager probe's
    // connection closes.
    launch.argv = {"Xvfb", "-displayfd", "3",   "-screen", "0",
                   screen, "-nolisten",  "tcp", "-noreset"};
    launch.argv.insert(launch.argv.end(), options.extra_arguments.begin(),
                       options.extra_arguments.end());
    launch.descriptors = {{pipe_ends[1], 3}};
    try {
        server_ = std::make_unique<ChildProcess>(launch);
        // Must come before the read: while this process held a write end, a server that died would
        // never show as end of file.
        close(pipe_ends[1]);
        // Built by parts: GCC 12 warns falsely about a literal joined to a string here.
        display_.assign(1, ':');
        display_.append(read_display_number(pipe_ends[0], *server_));
    } catch (...) {
        close(pipe_ends[0]);
        throw;
    }
    close(pipe_ends[0]);
}

XServer::~XServer() {
    window_manager_.reset();
    if (server_) {
        server_->send_signal(SIGTERM);
        server_->wait_for_exit(generous_timeout);
    }
    if (!runtime_directory_.empty()) std::filesystem::remove_all(runtime_directory_);
}

void XServer::kill_server() {
    server_->send_signal(SIGKILL);
    if (!server_->wait_for_exit(generous_timeout)) {
        throw std::runtime_error("the X server on " + display_ + " did not end");
    }
}

// Connections stay open while the server is stopped. SIGTERM takes effect only after SIGCONT, so
// resume before destruction, or the destructor waits out its timeout.
void XServer::stop_server() { server_->send_signal(SIGSTOP); }

void XServer::resume_server() { server_->send_signal(SIGCONT); }

void XServer::start_window_manager(WindowManager manager) {
    LaunchOptions launch;
    launch.argv = {"openbox", "--sm-disable"};
    launch.environment = {{"DISPLAY", display_}};
    // The other managers need a folder for their files, and their launch options replace the
    // openbox ones entirely.
    if (manager != WindowManager::openbox) {
        std::string folder = "/tmp/window-driver-manager-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make a window manager's folder");
        runtime_directory_ = folder;
        switch (manager) {
            case WindowManager::i3:
                launch = i3_launch(display_, folder);
                break;
            case WindowManager::awesome:
                launch = awesome_launch(display_, folder);
                break;
            case WindowManager::spectrwm:
                launch = spectrwm_launch(display_, folder);
                break;
            case WindowManager::openbox:
                break;
        }
    }
    window_manager_ = std::make_unique<ChildProcess>(launch);
    // Announcing itself is not yet managing: a manager may drop a window mapped
    // during its start. Ready is when it has taken a window of ours.
    XConnection x(display_);
    const Window probe = XCreateSimpleWindow(x.get(), x.root(), 0, 0, 1, 1, 0, 0, 0);
    int attempts = 0;
    // WM_STATE is the property a window manager sets on a window it manages, so its presence on
    // the probe shows that the manager has taken over.
    const bool managing = wait_until([&] {
        if (window_manager_->wait_for_exit(std::chrono::milliseconds(0))) return false;
        if (!x.list_property(probe, "WM_STATE").empty()) return true;
        // wait_until polls about every 10 ms, so the probe is mapped on the first check and again
        // roughly every 250 ms. Unmapping first makes each a new map request, which a manager that
        // missed the earlier one can still catch.
        if (attempts++ % 25 == 0) {
            XUnmapWindow(x.get(), probe);
            XMapWindow(x.get(), probe);
            XSync(x.get(), False);
        }
        return false;
    });
    // Synced so that the probe is gone from the window tree before a test looks at it.
    XDestroyWindow(x.get(), probe);
    XSync(x.get(), False);
    if (!managing) {
        throw std::runtime_error(launch.argv[0] + " did not take over " + display_ + ": " +
                                 window_manager_->error_output());
    }
}

}  // namespace window_driver
