/*
 * Starts a ruler as an X client on a server made ready for it, then finds, inspects and closes its
 * window. An `X11Setup` describes the server and how its picture is read; the constructor prepares
 * the server, launches the program and waits for the window that the other methods of `X11Ruler`
 * work on. The functions at the end each hand out one shared driver for one kind of server or
 * window manager, and `cannot` tells which abilities are missing there and why.
 */
#include "tests/window/x11_driver.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"

namespace ruler::window_tests {
window_driver::LaunchOptions x11_launch(const Launch& launch, const std::string& display) {
    window_driver::LaunchOptions options;
    // An executable named in the launch takes the place of the program's usual one.
    options.argv = {launch.executable.empty() ? launch.program.executable : launch.executable};
    options.environment = launch.environment;
    options.environment.emplace_back("DISPLAY", display);
    // No compositor is named, so that a ruler started from within a Wayland desktop still opens on
    // the X server under test.
    options.environment.emplace_back("WAYLAND_DISPLAY", std::nullopt);
    options.working_directory = launch.working_directory;
    return options;
}

namespace {

// Without an area of its own, a setup expects the ruler centred on the whole screen, counted from
// its origin.
Rect centring_area_of(const X11Setup& setup) {
    if (setup.centred_on) return *setup.centred_on;
    return Rect::at({0, 0}, setup.server.screen);
}

// Whether an 8-bit value read back from a channel of `bits` bits is the
// channel's level nearest to `wanted`, its levels spread evenly over 0..255.
bool nearest_level(std::uint8_t seen, std::uint8_t wanted, int bits) {
    // Compares in whole numbers, with both sides scaled by `top`. For 5 bits and a wanted 200,
    // `top` is 31 and the target 6200: level 24 gives 6120, and twice the difference, 160, passes;
    // level 25 gives 6375, and 350 fails. The doubled difference is even and 255 odd, so there is
    // no tie between two levels.
    if (bits >= 8) return seen == wanted;
    // Keeps only the bits the channel really holds, however the lower ones were filled when the
    // value was widened to 8 bits.
    const int level = seen >> (8 - bits);
    const int top = (1 << bits) - 1;
    return 2 * std::abs(level * 255 - wanted * top) <= 255;
}

// The first pixel not as near to the face as the channels allow; empty if none.
std::string farther_than_channels_allow(const Bitmap& seen, const Bitmap& face,
                                        window_driver::ChannelBits bits) {
    // Must come first: the loops read both bitmaps at the same coordinates, within the face's
    // size.
    if (seen.size() != face.size()) return "the window is not the face's size";
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const Rgb s = seen.pixel(x, y);
            const Rgb f = face.pixel(x, y);
            if (nearest_level(s.r, f.r, bits.red) && nearest_level(s.g, f.g, bits.green) &&
                nearest_level(s.b, f.b, bits.blue)) {
                continue;
            }
            return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") reads (" +
                   std::to_string(s.r) + "," + std::to_string(s.g) + "," + std::to_string(s.b) +
                   ") for (" + std::to_string(f.r) + "," + std::to_string(f.g) + "," +
                   std::to_string(f.b) + ")";
        }
    }
    return {};
}

}  // namespace

X11Ruler::X11Ruler(const X11Setup& setup, const Launch& launch)
    : RulerOnXServer(
          setup.server,
          // The server is prepared first: the ruler must find it ready as it starts.
          [&](const window_driver::XConnection& x, const std::string& display) {
              // This runs while the base class is still being built, before the members of
              // `X11Ruler` exist, so it may use only the constructor's own arguments.
              if (!setup.monitors.empty()) window_driver::define_monitors(x, setup.monitors);
              if (setup.prepare) setup.prepare(x);
              return x11_launch(launch, display);
          },
          centring_area_of(setup), window_driver::generous_timeout),
      reads_window_content_(setup.reads_window_content),
      rootless_(setup.server.kind == window_driver::ServerKind::wayland) {
    const auto found = window_driver::wait_for_window_by_pid(x_, process_.pid());
    if (!found) {
        // A ruler without a window is of no use to a test, so the constructor throws. The message
        // carries the program's error output, which may be the only trace of why it failed.
        throw std::runtime_error("the ruler showed no window within 10 s" +
                                 std::string(running() ? "" : " and ended") +
                                 "; it said: " + process_.error_output());
    }
    window_ = *found;
}

Rect X11Ruler::bounds() const { return window_driver::window_bounds(x_, window_); }

// Looks for the sibling by title and leaves out this ruler's own process, since both may run the
// same program. None and more than one both give an empty result, so a caller never gets an
// arbitrary pick.
std::optional<OtherRuler> X11Ruler::other_ruler(const Program& program) const {
    const auto windows = window_driver::find_windows(x_, [&](Window w) {
        return x_.text_property(w, "WM_NAME") == program.name &&
               window_driver::window_pid(x_, w) != process_.pid();
    });
    if (windows.size() != 1) return std::nullopt;
    return OtherRuler{window_driver::window_bounds(x_, windows[0]),
                      window_driver::window_pid(x_, windows[0])};
}

Bitmap X11Ruler::screen(Rect area) const {
    // A rootless Xwayland does not draw its windows into the root window, so the picture has to be
    // put together from the top-level windows.
    if (rootless_) return window_driver::capture_top_levels(x_, area);
    return RulerOnXServer::screen(area);
}

Bitmap X11Ruler::face_shown() const {
    if (reads_window_content_) return window_driver::capture_window(x_, window_);
    return RulerOnXServer::face_shown();
}

std::string X11Ruler::face_difference(const Bitmap& seen, const Bitmap& face) const {
    if (!reads_window_content_) return RulerOnXServer::face_difference(seen, face);
    // Channels of fewer than 8 bits cannot give the face's exact colours back, so here the nearest
    // level counts as equal; with 8 bits the comparison is still exact.
    return farther_than_channels_allow(seen, face, window_driver::channel_bits(x_, window_));
}

std::map<std::string, bool> X11Ruler::kept_on_top() const {
    return {{"_NET_WM_STATE_ABOVE", marked_above(window_)}};
}

// Each name listed here needs its branch in `request_close`, which throws on a name it does not
// know.
std::vector<std::string> X11Driver::close_requests() const {
    // The second as some desktop tools do to windows they do not own.
    return {"CloseRequest", "WindowDestroyedByAnotherClient"};
}

void X11Ruler::request_close(const std::string& how) {
    if (how == "CloseRequest") {
        window_driver::request_close(x_, window_);
    } else if (how == "WindowDestroyedByAnotherClient") {
        XDestroyWindow(x_.get(), window_);
        // Xlib buffers requests; without this the window might still stand when the method
        // returns.
        XSync(x_.get(), False);
    } else {
        throw std::invalid_argument("no close request " + how + " on X11");
    }
}

void X11Ruler::end_session() {
    // Siblings first: each runs in a session of its own, and would outlive the ruler.
    const auto rulers = window_driver::find_windows(x_, [&](Window w) {
        // Both programs' titles count, because a sibling may be the other program.
        const std::string title = x_.text_property(w, "WM_NAME");
        return title == spanbar_program().name || title == dropbar_program().name;
    });
    for (const Window w : rulers) {
        const auto pid = window_driver::window_pid(x_, w);
        // The ruler's own process is left out here and signalled below through `process_`, which
        // also tracks its end.
        if (pid && *pid != process_.pid()) kill(*pid, SIGTERM);
    }
    if (running()) process_.send_signal(SIGTERM);
    // Only the ruler under test is waited for; the siblings have been signalled but may take a
    // moment longer to go.
    process_.wait_for_exit(patience());
}

// An empty map means that nothing is ruled out. The choice of manager counts only where the setup
// runs a window manager at all, so both conditions are tested together.
std::map<Ability, std::string> X11Driver::cannot() const {
    if (setup_.server.window_manager && setup_.server.manager == window_driver::WindowManager::i3) {
        // The ruler holds itself above i3's windows (override-redirect); what
        // i3 shows of a new window over it is i3's own test (i3_desktop_test.cpp).
        return {{Ability::other_windows,
                 "i3 tiles the test's other window and does not raise it over an "
                 "override-redirect ruler, on top or not"}};
    }
    if (setup_.server.window_manager &&
        setup_.server.manager == window_driver::WindowManager::awesome) {
        // Its default rules: the ruler, a window of no title bar, keeps its place.
        const std::string places =
            "awesome's default rules place a new window where it overlaps no other";
        return {{Ability::sibling, places + ", not centred over the ruler"},
                {Ability::other_windows, places + " and give the test's window a title bar, "
                                                  "so it never covers the ruler as asked"}};
    }
    if (setup_.server.kind != window_driver::ServerKind::wayland) return {};
    // The ruler keeps out of weston's hands: weston shows it above its other
    // windows, on top or not (wayland_session_test.cpp).
    return {{Ability::other_windows, "the test draws no window of its own in weston"}};
}

namespace {

// Gives the setups with a named window manager the same screen, so that they differ only in name
// and manager.
X11Setup under(std::string name, window_driver::WindowManager manager) {
    X11Setup setup{std::move(name), {test_screen, /*window_manager=*/true}};
    setup.server.manager = manager;
    return setup;
}

}  // namespace

// Like the functions below, it builds its driver at the first call and returns the same object
// from then on, so the reference may be kept.
const X11Driver& x11_with_window_manager() {
    static const X11Driver driver({"X11WithWindowManager", {test_screen, /*window_manager=*/true}});
    return driver;
}

const X11Driver& x11_without_window_manager() {
    static const X11Driver driver({"X11WithoutWindowManager", {test_screen}});
    return driver;
}

const X11Driver& x11_under_i3() {
    static const X11Driver driver(under("X11UnderI3", window_driver::WindowManager::i3));
    return driver;
}

const X11Driver& x11_under_awesome() {
    static const X11Driver driver(under("X11UnderAwesome", window_driver::WindowManager::awesome));
    return driver;
}

const X11Driver& x11_under_spectrwm() {
    static const X11Driver driver(
        under("X11UnderSpectrwm", window_driver::WindowManager::spectrwm));
    return driver;
}

const X11Driver& wayland_session() {
    // `window_manager` is not set here, so `cannot` passes over its i3 and awesome branches and
    // reaches the one for weston.
    X11Setup setup{"XwaylandUnderWeston"};
    setup.server.kind = window_driver::ServerKind::wayland;
    // Makes `face_shown` read the window itself and `face_difference` allow for the depth of its
    // channels.
    setup.reads_window_content = true;
    static const X11Driver driver(setup);
    return driver;
}

}  // namespace ruler::window_tests
