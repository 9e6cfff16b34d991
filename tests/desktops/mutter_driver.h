// The X11 programs in GNOME's Wayland session: on the Xwayland of a mutter
// nested in a private Xvfb, as a driver of the window scenarios. Mutter
// offers no layer shell, so the rulers run on its Xwayland, where they are
// found and asked about; the user's mouse is played through XTest on the
// Xvfb, and the screen is read back there.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktops/driver/nested_desktop.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

class MutterRuler : public RulerUnderTest {
public:
    // Throws when mutter, its Xwayland or the ruler's window does not come up.
    MutterRuler(const Launch& launch, Size output);
    ~MutterRuler() override { end_session(); }

    Rect bounds() const override;
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    void move_to(Point at) override { pointer_.move_to(at); }
    void press() override;
    void release() override;
    // Glided at a hand's pace: mutter takes a move over some time after it is asked.
    void drag(Point from, Point to) override { pointer_.drag(from, to); }
    Bitmap screen(Rect area) const override;
    Rect centring_area() const override { return Rect::at({0, 0}, desktop_.output()); }
    std::map<std::string, bool> kept_on_top() const override;
    std::unique_ptr<OtherWindow> open_other_window(Rect area, Rgb colour) const override;
    void request_close(const std::string& how) override;
    void send_signal(int signal) override { process_.send_signal(signal); }
    std::optional<window_driver::ExitStatus> wait_for_exit() override;
    bool running() override;
    std::string error_output() const override { return process_.error_output(); }
    void end_session() override;

private:
    desktop_driver::NestedDesktop desktop_;
    window_driver::XConnection outer_;
    mutable window_driver::Pointer pointer_;
    std::unique_ptr<window_driver::XConnection> xwayland_;
    window_driver::ChildProcess process_;
    Window window_ = None;
    bool held_ = false;
};

class MutterDriver : public SessionDriver<MutterRuler, Size> {
public:
    MutterDriver() : SessionDriver(Size{1280, 960}) {}
    std::string name() const override { return "MutterWayland"; }
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
    // A whole desktop starts for each test, and paces its moves by the clock.
    bool runs_alone() const override { return true; }
};

const MutterDriver& nested_mutter();

}  // namespace ruler::window_tests
