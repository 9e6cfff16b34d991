// The X11 programs on a private X server: Xvfb with openbox, i3, awesome,
// spectrwm or without a window manager, Xvfb set up otherwise (another depth, several
// monitors or heads), or the Xwayland of a Wayland session under weston.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/driver/randr_monitors.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/ruler_on_x_server.h"

namespace ruler::window_tests {

// Tall enough for every ruler to grow in place: a window manager may push a
// window that grows past the screen's edge back onto it.
inline constexpr Size test_screen{1280, 1024};

struct X11Setup {
    std::string name;
    window_driver::XServerOptions server{test_screen};
    std::vector<window_driver::MonitorLayout> monitors{};  // defined before the ruler starts
    std::optional<Rect> centred_on{};                      // empty: the whole screen
    // Read the window's own content, as near as its visual's channels allow,
    // rather than the screen: for screens of few bits, and for rootless
    // Xwayland, whose root holds no picture.
    bool reads_window_content = false;
    // Runs on the server before the ruler starts, for a test's own window manager.
    std::function<void(const window_driver::XConnection&)> prepare{};
};

// How the X11 driver starts `launch` on `display`: for a test that must start
// it by hand, as with descriptors of its own.
window_driver::LaunchOptions x11_launch(const Launch& launch, const std::string& display);

class X11Ruler : public RulerOnXServer {
public:
    // Throws when the server, the window manager or the ruler's window does not come up.
    X11Ruler(const X11Setup& setup, const Launch& launch);

    Rect bounds() const override;
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    Bitmap screen(Rect area) const override;
    Bitmap face_shown() const override;
    std::string face_difference(const Bitmap& seen, const Bitmap& face) const override;
    std::map<std::string, bool> kept_on_top() const override;
    void request_close(const std::string& how) override;
    void end_session() override;
    ~X11Ruler() override { end_session(); }

    Window window() const { return window_; }

private:
    const bool reads_window_content_;
    const bool rootless_;
    Window window_;
};

class X11Driver : public Driver {
public:
    explicit X11Driver(X11Setup setup) : setup_(std::move(setup)) {}

    std::string name() const override { return setup_.name; }
    std::unique_ptr<RulerUnderTest> start(const Launch& launch) const override {
        return start_x11(launch);
    }
    // The same, with what only X shows.
    std::unique_ptr<X11Ruler> start_x11(const Launch& launch) const {
        return std::make_unique<X11Ruler>(setup_, launch);
    }
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
    // Weston's Xwayland answers late under load.
    bool runs_alone() const override {
        return setup_.server.kind == window_driver::ServerKind::wayland;
    }

private:
    X11Setup setup_;
};

inline void PrintTo(const X11Driver& driver, std::ostream* out) { *out << driver.name(); }

// The X11 programs on Xvfb, with openbox and without a window manager.
const X11Driver& x11_with_window_manager();
const X11Driver& x11_without_window_manager();
// The X11 programs on Xvfb under i3, awesome or spectrwm.
const X11Driver& x11_under_i3();
const X11Driver& x11_under_awesome();
const X11Driver& x11_under_spectrwm();
// The X11 programs in a Wayland session, through Xwayland under weston.
const X11Driver& wayland_session();

// The tests of what only X shows run with and without a window manager.
inline auto with_and_without_window_manager() {
    return ::testing::Values(&x11_with_window_manager(), &x11_without_window_manager());
}
inline std::string driver_name(const ::testing::TestParamInfo<const X11Driver*>& param_info) {
    return param_info.param->name();
}

}  // namespace ruler::window_tests
