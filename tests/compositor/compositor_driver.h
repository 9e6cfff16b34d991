// The Linux programs natively on the tests' own compositor, as a driver of
// the window scenarios. The compositor runs in the test's own thread: each of
// the ruler's looks and steps serves its clients a while. The user's mouse is
// the compositor's seat, sending the ruler's layer surface what it points at;
// the screen is composed from what the surface last committed, over an
// otherwise empty output.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/compositor/test_compositor.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

class CompositorRuler : public RulerUnderTest {
public:
    // Throws when the ruler commits no layer surface or takes no pointer.
    CompositorRuler(const Launch& launch, const wayland_driver::CompositorOptions& options);
    ~CompositorRuler() override { end_session(); }

    Rect bounds() const override;
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    void move_to(Point at) override;
    void press() override;
    void release() override;
    Bitmap screen(Rect area) const override;
    Rect centring_area() const override;
    std::map<std::string, bool> kept_on_top() const override;
    std::unique_ptr<OtherWindow> open_other_window(Rect area, Rgb colour) const override;
    void request_close(const std::string& how) override;
    void send_signal(int signal) override { process_.send_signal(signal); }
    std::optional<window_driver::ExitStatus> wait_for_exit() override;
    bool running() override;
    std::string error_output() const override { return process_.error_output(); }
    void end_session() override;

    // What only the test compositor has, for the tests of what only it shows.
    wayland_driver::TestCompositor& compositor() { return compositor_; }

private:
    // Serves the clients a moment, for what they were sent to reach them.
    void serve() const;
    // The ruler's latest layer surface, counted as the compositor counts
    // them; none before its first commit or once it is gone.
    std::optional<std::size_t> own_surface() const;
    // Every layer surface committed and not gone, in the order made.
    std::vector<std::size_t> shown_surfaces() const;
    // Where a layer surface stands on the one output.
    Rect placed(std::size_t surface) const;

    mutable wayland_driver::TestCompositor compositor_;
    window_driver::ChildProcess process_;
    Point pointer_;
};

class CompositorDriver : public SessionDriver<CompositorRuler, wayland_driver::CompositorOptions> {
public:
    // By default one output of scale 1, the X11 drivers' screen, on which
    // every ruler grows in place.
    explicit CompositorDriver(wayland_driver::CompositorOptions options = {.mode = {1280, 1024}})
        : SessionDriver(std::move(options)) {}

    std::string name() const override;
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
};

const CompositorDriver& test_compositor();
// Its seat with no relative pointer.
const CompositorDriver& absolute_pointer_compositor();

}  // namespace ruler::window_tests
