// The Linux programs natively in KDE's Wayland session: layer surfaces on a
// KWin nested in a private Xvfb, as a driver of the window scenarios. A layer
// surface cannot be asked where it stands: the ruler reaches KWin through a
// watch that reads what its layer surfaces commit, as on sway, and the
// scenarios' looks at the screen then fail if KWin shows it anywhere else. The
// user's mouse is played through XTest on the Xvfb, and the screen is read
// back there.
#pragma once

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktops/driver/nested_desktop.h"
#include "tests/sway/driver/layer_surface_watch.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

class KWinRuler : public RulerUnderTest {
public:
    // Throws when KWin or the ruler's layer surface does not come up.
    KWinRuler(const Launch& launch, Size output);
    ~KWinRuler() override { end_session(); }

    Rect bounds() const override;
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    void move_to(Point at) override { pointer_.move_to(at); }
    void press() override { pointer_.press(); }
    void release() override { pointer_.release(); }
    // Glided at a hand's pace, as the X11 drivers glide.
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
    // What the watch saw committed, once KWin has placed it too.
    std::vector<sway_driver::CommittedLayerSurface> committed() const;
    // The layer surfaces the ruler itself committed.
    std::vector<sway_driver::CommittedLayerSurface> own_surfaces() const;

    window_driver::TemporaryFolder folder_{"kwin-ruler"};
    desktop_driver::NestedDesktop desktop_;
    window_driver::XConnection outer_;
    mutable window_driver::Pointer pointer_;
    sway_driver::LayerSurfaceWatch watch_;
    std::unique_ptr<wl_display, void (*)(wl_display*)> kwin_;
    window_driver::ChildProcess process_;
};

class KWinDriver : public SessionDriver<KWinRuler, Size> {
public:
    KWinDriver() : SessionDriver(Size{1280, 1024}) {}
    std::string name() const override { return "KWinWayland"; }
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
    // A whole desktop starts for each test.
    bool runs_alone() const override { return true; }
};

const KWinDriver& nested_kwin();

}  // namespace ruler::window_tests
