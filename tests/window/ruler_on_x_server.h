// What the X11 programs and the Windows programs under Wine share as rulers
// under test: a private X server, the user's mouse played through XTest, the
// screen read back, other programs' windows and POSIX signals.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

class RulerOnXServer : public RulerUnderTest {
public:
    void move_to(Point at) override { pointer_.move_to(at); }
    void press() override { pointer_.press(); }
    void release() override { pointer_.release(); }
    void drag(Point from, Point to) override { pointer_.drag(from, to); }
    Bitmap screen(Rect area) const override;
    Rect centring_area() const override { return centring_area_; }
    std::unique_ptr<OtherWindow> open_other_window(Rect area, Rgb colour) const override;
    void send_signal(int signal) override { process_.send_signal(signal); }
    std::optional<window_driver::ExitStatus> wait_for_exit() override;
    bool running() override;
    std::string error_output() const override { return process_.error_output(); }

    window_driver::Pointer& pointer() { return pointer_; }
    // What only X shows, for the tests of one X environment.
    const window_driver::XConnection& x() const { return x_; }
    window_driver::XServer& server() { return server_; }
    window_driver::ChildProcess& process() { return process_; }
    // Whether a window manager (openbox, weston) runs.
    bool managed() const { return managed_; }

protected:
    // What to start on the server, which may be prepared first.
    using MakeLaunch = std::function<window_driver::LaunchOptions(
        const window_driver::XConnection& x, const std::string& display)>;
    // Starts the server, then the program `launch` makes for it.
    RulerOnXServer(const window_driver::XServerOptions& server, const MakeLaunch& launch,
                   Rect centring_area, std::chrono::milliseconds patience);
    // Whether `window` is marked to be kept above others (_NET_WM_STATE_ABOVE).
    bool marked_above(Window window) const;

    window_driver::XServer server_;
    window_driver::XConnection x_;
    window_driver::Pointer pointer_;
    window_driver::ChildProcess process_;

private:
    const Rect centring_area_;
    const bool managed_;
};

}  // namespace ruler::window_tests
