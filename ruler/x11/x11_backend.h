// The X11 platform: one display connection, its screen and the main loop.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "ruler/native_window.h"
#include "ruler/posix/event_loop.h"
#include "ruler/x11/atoms.h"
#include "ruler/x11/face_painter.h"
#include "ruler/x11/monitor_requests.h"
#include "ruler/x11/window_manager_name.h"
#include "ruler/x11/x11_window.h"

namespace ruler::x11 {

class X11Backend : public Backend, private posix::DisplayEvents {
public:
    // Opens the display named by DISPLAY; throws, naming it, when it cannot.
    X11Backend(int argc, char** argv);
    ~X11Backend() override;

    std::unique_ptr<NativeWindow> create_window(WindowClient& client,
                                                const std::string& taskbar_name) override;
    Rect screen_area() const override;
    std::string executable_path() const override { return executable_; }
    int run() override;

private:
    int descriptor() const override { return ConnectionNumber(display_); }
    void dispatch() override;
    bool flush_before_wait() override;
    void after_wait(bool) override {}

    int argc_;
    char** argv_;
    std::string executable_;
    Display* display_;
    // Asked for before the atoms, answered while Xlib waits for them.
    mutable RandrMonitors monitors_;
    std::unique_ptr<Atoms> atoms_;
    WindowManagerName manager_name_;
    TrueColorVisual visual_;
    X11Window* window_ = nullptr;
    // The request after the last one flushed.
    unsigned long sent_before_ = 0;
};

}  // namespace ruler::x11
