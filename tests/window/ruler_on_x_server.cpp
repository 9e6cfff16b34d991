/*
 * Gives rulers on an X server their shared plumbing: it brings up the server, a connection, a
 * pointer and the program, then answers questions about the screen, the process and window marks.
 * Derived classes supply the launch and the window itself.
 */
#include "tests/window/ruler_on_x_server.h"

#include <algorithm>

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/window_requests.h"

namespace ruler::window_tests {
namespace {

class PlainOtherWindow : public OtherWindow {
public:
    PlainOtherWindow(const window_driver::XConnection& x, Rect area, Rgb colour)
        : window_(x, area, colour) {}
    void bring_to_front() override { window_.bring_to_front(); }

private:
    window_driver::PlainWindow window_;
};

}  // namespace

// Members are built in the order the class declares them, and each needs the one before: server,
// connection, pointer, process. They are destroyed in reverse, so the process goes before its
// server. A Wayland server counts as managed even when no window manager was asked for.
RulerOnXServer::RulerOnXServer(const window_driver::XServerOptions& server,
                               const MakeLaunch& launch, Rect centring_area,
                               std::chrono::milliseconds patience)
    : RulerUnderTest(patience),
      server_(server),
      x_(server_.display()),
      pointer_(x_),
      process_(launch(x_, server_.display())),
      centring_area_(centring_area),
      managed_(server.window_manager || server.kind == window_driver::ServerKind::wayland) {}

Bitmap RulerOnXServer::screen(Rect area) const { return window_driver::capture(x_, area); }

std::unique_ptr<OtherWindow> RulerOnXServer::open_other_window(Rect area, Rgb colour) const {
    return std::make_unique<PlainOtherWindow>(x_, area, colour);
}

std::optional<window_driver::ExitStatus> RulerOnXServer::wait_for_exit() {
    return process_.wait_for_exit(patience());
}

// A wait of zero only looks: no exit status yet means the program still runs.
bool RulerOnXServer::running() { return !process_.wait_for_exit(std::chrono::milliseconds(0)); }

// Reads the mark on the window, which does not tell how the windows are actually stacked.
bool RulerOnXServer::marked_above(Window window) const {
    const auto state = x_.atom_names(window, "_NET_WM_STATE");
    return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
}

}  // namespace ruler::window_tests
