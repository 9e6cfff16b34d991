// A private X server for a test, on a display number nobody else uses, with
// a window manager when asked: Xvfb, or the Xwayland of a headless Wayland
// session. Whatever fails to start throws: a test never passes without its
// server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/child_process.h"

namespace window_driver {

// How to start i3 on `display`, its configuration written into `folder`.
LaunchOptions i3_launch(const std::string& display, const std::string& folder);
// How to start awesome or spectrwm on `display` with its own default
// configuration, whatever the user running the tests keeps in `HOME`.
LaunchOptions awesome_launch(const std::string& display, const std::string& folder);
LaunchOptions spectrwm_launch(const std::string& display, const std::string& folder);

enum class ServerKind {
    xvfb,
    // weston without a screen, serving X through Xwayland; it manages the
    // windows itself.
    wayland,
};

// The window managers a test may run on Xvfb.
enum class WindowManager {
    openbox,
    // i3 with the defaults that decide how it holds a window; see i3_window_manager.cpp.
    i3,
    // awesome and spectrwm as installed, with their default configurations.
    awesome,
    spectrwm,
};

struct XServerOptions {
    ruler::Size screen{1024, 768};
    bool window_manager = false;  // on Xvfb
    WindowManager manager = WindowManager::openbox;
    int depth = 24;
    std::vector<std::string> extra_arguments{};  // Xvfb's, after the first screen's
    ServerKind kind = ServerKind::xvfb;
};

class XServer {
public:
    explicit XServer(XServerOptions options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    // Ends the server under its clients, as a crash would.
    void kill_server();
    // Stops the server, which answers nothing until resumed, as a hung one.
    void stop_server();
    void resume_server();

private:
    void start_xvfb(const XServerOptions& options);
    void start_wayland(const XServerOptions& options);
    void start_window_manager(WindowManager manager);

    std::string runtime_directory_;  // the Wayland session's or the window manager's
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> window_manager_;
    std::string display_;
};

}  // namespace window_driver
