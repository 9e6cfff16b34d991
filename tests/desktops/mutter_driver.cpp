/*
 * Runs one ruler on the Xwayland of a nested mutter and keeps two X connections for it. The one to
 * Xwayland finds the ruler's window and reads its bounds, state, title and pid; the one to the
 * Xvfb plays the mouse and captures the screen. Bounds read on the first are used unchanged as
 * positions on the second. The window is looked up once, in the constructor, and the later
 * questions about the ruler rely on that id.
 */
#include "tests/desktops/mutter_driver.h"

#include <X11/extensions/Xfixes.h>
#include <signal.h>

#include <stdexcept>

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

window_driver::LaunchOptions mutter_launch(const Launch& launch,
                                           const desktop_driver::NestedDesktop& desktop) {
    window_driver::LaunchOptions options = x11_launch(launch, desktop.xwayland_display());
    // Xwayland opens only to clients that present this authority file, so the display name alone
    // would not let the ruler in.
    options.environment.emplace_back("XAUTHORITY", desktop.xwayland_authority());
    return options;
}

// Mutter draws the cursor into what its output shows: over X windows it
// shows none, so that a press held on the ruler leaves its face readable.
std::unique_ptr<window_driver::XConnection> without_cursor(
    std::unique_ptr<window_driver::XConnection> x) {
    // The server undoes the hiding when the connection that asked for it closes, so this must be
    // done on the connection the ruler object keeps. XSync returns once the server has handled the
    // request.
    XFixesHideCursor(x->get(), x->root());
    XSync(x->get(), False);
    return x;
}

// Mutter frames an ordinary window and places the frame where the window
// asked to stand; a splash screen it leaves bare, where it asked.
class PlainOtherWindow : public OtherWindow {
public:
    PlainOtherWindow(const window_driver::XConnection& x, Rect area, Rgb colour)
        : window_(x, area, colour, "_NET_WM_WINDOW_TYPE_SPLASH") {}
    void bring_to_front() override { window_.bring_to_front(); }

private:
    window_driver::PlainWindow window_;
};

}  // namespace

// The cursor is hidden before the ruler starts, as xwayland_ is declared ahead of process_. If no
// window turns up, the message also says whether the process had ended.
MutterRuler::MutterRuler(const Launch& launch, Size output)
    : RulerUnderTest(window_driver::generous_timeout),
      desktop_(desktop_driver::Compositor::mutter, output),
      outer_(desktop_.outer_display()),
      pointer_(outer_),
      xwayland_(without_cursor(desktop_.open_xwayland())),
      process_(mutter_launch(launch, desktop_)) {
    const auto found = window_driver::wait_for_window_by_pid(*xwayland_, process_.pid());
    if (!found) {
        throw std::runtime_error("the ruler showed no window on mutter's Xwayland within 10 s" +
                                 std::string(running() ? "" : " and ended") +
                                 "; it said: " + process_.error_output());
    }
    window_ = *found;
}

Rect MutterRuler::bounds() const { return window_driver::window_bounds(*xwayland_, window_); }

std::optional<OtherRuler> MutterRuler::other_ruler(const Program& program) const {
    // A window with the right title but no pid counts as another ruler too, since an empty
    // optional differs from every pid. Two matches are ambiguous and give no answer, just as none
    // does.
    const auto windows = window_driver::find_windows(*xwayland_, [&](Window w) {
        return xwayland_->text_property(w, "WM_NAME") == program.name &&
               window_driver::window_pid(*xwayland_, w) != process_.pid();
    });
    if (windows.size() != 1) return std::nullopt;
    return OtherRuler{window_driver::window_bounds(*xwayland_, windows[0]),
                      window_driver::window_pid(*xwayland_, windows[0])};
}

void MutterRuler::press() {
    pointer_.press();
    // Remembered for screen(), which must not move the pointer while the button is down.
    held_ = true;
}

void MutterRuler::release() {
    pointer_.release();
    held_ = false;
}

// Beside X windows mutter draws its own cursor: it leaves for the far
// corner, where no ruler stands, unless that would drag a held press.
Bitmap MutterRuler::screen(Rect area) const {
    // For an output of 1280 x 960 the pointer goes to (1279, 959) and stays there: after a look at
    // the screen, a caller must move it back before it presses.
    if (!held_) pointer_.move_to({desktop_.output().width - 1, desktop_.output().height - 1});
    return window_driver::capture(outer_, area);
}

std::map<std::string, bool> MutterRuler::kept_on_top() const {
    // The property is read afresh from the window, and the map has its one entry whether the state
    // is set or not.
    const auto state = xwayland_->atom_names(window_, "_NET_WM_STATE");
    return {{"_NET_WM_STATE_ABOVE",
             std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end()}};
}

std::unique_ptr<OtherWindow> MutterRuler::open_other_window(Rect area, Rgb colour) const {
    return std::make_unique<PlainOtherWindow>(*xwayland_, area, colour);
}

// Accepts exactly the names that MutterDriver::close_requests() lists; the two must be changed
// together.
void MutterRuler::request_close(const std::string& how) {
    if (how == "CloseRequest") {
        window_driver::request_close(*xwayland_, window_);
    } else if (how == "WindowDestroyedByAnotherClient") {
        // The server destroys the window without asking the ruler, and window_ then names a window
        // that no longer exists.
        XDestroyWindow(xwayland_->get(), window_);
        XSync(xwayland_->get(), False);
    } else {
        throw std::invalid_argument("no close request " + how + " on mutter's Xwayland");
    }
}

std::optional<window_driver::ExitStatus> MutterRuler::wait_for_exit() {
    return process_.wait_for_exit(patience());
}

bool MutterRuler::running() { return !process_.wait_for_exit(std::chrono::milliseconds(0)); }

void MutterRuler::end_session() {
    // A sibling runs in a session of its own and would outlive the ruler.
    const auto rulers = window_driver::find_windows(*xwayland_, [&](Window w) {
        const std::string title = xwayland_->text_property(w, "WM_NAME");
        return title == spanbar_program().name || title == dropbar_program().name;
    });
    for (const Window w : rulers) {
        const auto pid = window_driver::window_pid(*xwayland_, w);
        // The ruler itself is spared here, as it gets its signal below, and a window that names no
        // pid cannot be signalled. Only the ruler's own exit is waited for, not a sibling's.
        if (pid && *pid != process_.pid()) kill(*pid, SIGTERM);
    }
    if (running()) process_.send_signal(SIGTERM);
    process_.wait_for_exit(patience());
}

std::vector<std::string> MutterDriver::close_requests() const {
    return {"CloseRequest", "WindowDestroyedByAnotherClient"};
}

std::map<Ability, std::string> MutterDriver::cannot() const {
    return {{Ability::one_motion_drags,
             "mutter (43) starts a move the ruler hands it after the button went up and holds "
             "it until the next click, which it takes; the release, outside the ruler, never "
             "reaches it"}};
}

const MutterDriver& nested_mutter() {
    // Built on the first call and shared by all later ones.
    static const MutterDriver driver;
    return driver;
}

}  // namespace ruler::window_tests
