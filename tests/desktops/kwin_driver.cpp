/*
 * Runs one ruler in a nested KWin and answers the scenarios from two sides: what the watch heard
 * its layer surfaces commit, and what the Xvfb shows. The ruler is given the watch's socket, while
 * the driver keeps a connection of its own straight to KWin, used to wait for it. Questions about
 * surfaces go through committed(), which pairs the watch's list with that wait. Clicks and
 * captures go round Wayland, through the Xvfb connection.
 */
#include "tests/desktops/kwin_driver.h"

#include <signal.h>

#include <stdexcept>

#include "ruler/wayland/layer_shell_protocol.h"
#include "tests/sway/driver/full_screen_window.h"
#include "tests/sway/driver/invisible_cursor.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

// The constructor passes the watch's socket here, not KWin's own: the watch hears only a client
// that connects through it.
window_driver::LaunchOptions kwin_launch(const Launch& launch, const std::string& socket,
                                         const desktop_driver::NestedDesktop& desktop,
                                         const std::string& folder) {
    window_driver::LaunchOptions options;
    options.argv = {launch.executable.empty() ? launch.program.executable : launch.executable};
    options.environment = {{"XDG_RUNTIME_DIR", desktop.runtime_directory()},
                           {"WAYLAND_DISPLAY", socket},
                           {"DISPLAY", std::nullopt}};
    // The pointer rests on the ruler while a press is held and its look read back.
    const auto theme = sway_driver::invisible_cursor_theme(folder);
    options.environment.insert(options.environment.end(), theme.begin(), theme.end());
    options.environment.insert(options.environment.end(), launch.environment.begin(),
                               launch.environment.end());
    options.working_directory = launch.working_directory;
    return options;
}

// A full-screen window, raised by a click in the output's far corner, where
// no ruler stands.
class FullScreenOther : public OtherWindow {
public:
    FullScreenOther(const std::string& socket, Rgb colour, window_driver::Pointer& pointer,
                    Size output)
        : window_(socket, colour), pointer_(pointer), output_(output) {}
    // The last pixel inside the output: for 1280 x 1024 the click lands on (1279, 1023).
    void bring_to_front() override { pointer_.click({output_.width - 1, output_.height - 1}); }

private:
    sway_driver::FullScreenWindow window_;
    window_driver::Pointer& pointer_;
    Size output_;
};

}  // namespace

// Members are built in the header's order: the desktop must be up before anything connects to it,
// and the watch must have its socket before the ruler starts. A throw from the body skips the
// destructor, and so end_session(); the members are then destroyed in reverse order, the process
// first.
KWinRuler::KWinRuler(const Launch& launch, Size output)
    : RulerUnderTest(window_driver::generous_timeout),
      desktop_(desktop_driver::Compositor::kwin, output),
      outer_(desktop_.outer_display()),
      pointer_(outer_),
      watch_(desktop_.socket_path(), folder_.path()),
      kwin_(wl_display_connect(desktop_.socket_path().c_str()), wl_display_disconnect),
      process_(kwin_launch(launch, watch_.socket_path(), desktop_, folder_.path())) {
    // Checked before the wait below, whose own_surfaces() makes round trips on this connection.
    if (!kwin_) throw std::runtime_error("the test cannot reach KWin");
    // A ruler that has ended also stops the wait, so an early exit is not waited out; the check
    // after it tells that case from success.
    if (!window_driver::wait_until([&] { return own_surfaces().size() == 1 || !running(); })) {
        throw std::runtime_error("the ruler committed no layer surface within 10 s; it said: " +
                                 error_output());
    }
    if (!running()) throw std::runtime_error("the ruler ended at its start: " + error_output());
}

// The watch hears a commit before KWin has taken it, and KWin places a layer
// surface in a later turn of its own: what the test does next must not
// overtake that.
std::vector<sway_driver::CommittedLayerSurface> KWinRuler::committed() const {
    // Copied before the round trips, so that the list holds only commits KWin has since had time
    // to take. One that arrives meanwhile is left for the next call.
    auto all = watch_.committed();
    wl_display_roundtrip(kwin_.get());
    wl_display_roundtrip(kwin_.get());
    return all;
}

std::vector<sway_driver::CommittedLayerSurface> KWinRuler::own_surfaces() const {
    return sway_driver::surfaces_of(committed(), process_.pid());
}

Rect KWinRuler::bounds() const {
    // Without exactly one surface there is no single answer: the empty Rect then makes screen()
    // return an empty picture, which a polling caller can tell from a real one.
    const auto own = own_surfaces();
    return own.size() == 1 ? own.front().bounds : Rect{};
}

std::optional<OtherRuler> KWinRuler::other_ruler(const Program& program) const {
    const auto other = sway_driver::only_other(committed(), process_.pid(), program.name);
    if (!other) return std::nullopt;
    return OtherRuler{other->bounds, other->pid};
}

Bitmap KWinRuler::screen(Rect area) const {
    if (area.empty()) return {};
    return window_driver::capture(outer_, area);
}

std::map<std::string, bool> KWinRuler::kept_on_top() const {
    const auto own = own_surfaces();
    if (own.size() != 1) return {};
    return {{"the overlay layer", own.front().layer == ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY}};
}

// The area is ignored, as this window fills the output. It connects to KWin directly, so the watch
// does not list it, and it clicks through this ruler's pointer, so it must not outlive the ruler.
std::unique_ptr<OtherWindow> KWinRuler::open_other_window(Rect, Rgb colour) const {
    return std::make_unique<FullScreenOther>(desktop_.socket_path(), colour, pointer_,
                                             desktop_.output());
}

void KWinRuler::request_close(const std::string& how) {
    throw std::invalid_argument("no close request " + how + " on KWin");
}

std::optional<window_driver::ExitStatus> KWinRuler::wait_for_exit() {
    return process_.wait_for_exit(patience());
}

// A wait of zero milliseconds only polls.
bool KWinRuler::running() {
    return !process_.wait_for_exit(std::chrono::milliseconds(0)).has_value();
}

void KWinRuler::end_session() {
    sway_driver::end_clients_but(watch_, process_.pid());
    // After an explicit end_session() the destructor calls it again; a ruler that has ended by
    // then gets no second signal.
    if (running()) process_.send_signal(SIGTERM);
    process_.wait_for_exit(patience());
}

std::vector<std::string> KWinDriver::close_requests() const {
    // A layer surface has no close a user or another client can ask for.
    return {};
}

std::map<Ability, std::string> KWinDriver::cannot() const {
    return {{Ability::keyboard_focus,
             "the ruler takes no keyboard on a layer surface, so it never hears another window "
             "take it"}};
}

const KWinDriver& nested_kwin() {
    static const KWinDriver driver;
    return driver;
}

}  // namespace ruler::window_tests
