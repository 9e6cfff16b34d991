// The Linux programs natively on a private headless sway, as a driver of the
// window scenarios. The user's mouse is the compositor's own pointer moved
// through a virtual pointer, and the seat has a virtual keyboard; the screen is the output read
// back by grim. A layer surface cannot be asked where it stands: the ruler reaches the compositor
// through a watch that reads the margins, size, output and layer it committed, and the scenarios'
// looks at the output at those bounds then fail if the compositor shows it anywhere else.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/sway/driver/layer_surface_watch.h"
#include "tests/sway/driver/sway_session.h"
#include "tests/sway/driver/virtual_keyboard.h"
#include "tests/sway/driver/virtual_pointer.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/temporary_folder.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

// The ruler's own picture blown up: each pixel a scale x scale block.
Bitmap scaled(const Bitmap& face, int scale);

class SwayRuler : public RulerUnderTest {
public:
    // Throws when sway, the pointer or the ruler's layer surface does not come up.
    SwayRuler(const Launch& launch, const sway_driver::SwayOptions& options);
    ~SwayRuler() override { end_session(); }

    Rect bounds() const override;
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    void move_to(Point at) override { pointer_.move_to(at); }
    void press() override;
    void release() override;
    Bitmap screen(Rect area) const override;
    // The face at the scale of the output it stands on.
    std::string face_difference(const Bitmap& seen, const Bitmap& face) const override;
    Rect centring_area() const override;
    std::map<std::string, bool> kept_on_top() const override;
    std::unique_ptr<OtherWindow> open_other_window(Rect area, Rgb colour) const override;
    void request_close(const std::string& how) override;
    void send_signal(int signal) override { process_.send_signal(signal); }
    std::optional<window_driver::ExitStatus> wait_for_exit() override;
    bool running() override;
    std::string error_output() const override { return process_.error_output(); }
    void end_session() override;

    // What only sway has, for the tests of what only sway shows.
    sway_driver::SwaySession& session() { return session_; }
    sway_driver::VirtualPointer& pointer() { return pointer_; }
    sway_driver::VirtualKeyboard& keyboard() { return keyboard_; }
    // Waits until the output shows the mirror's face at `at`, at the scale
    // there. For outputs beyond the first, whose place the watch does not
    // learn (sway tells each output's position as 0, 0), so bounds() misses it.
    ::testing::AssertionResult shows_face_at(const TForm& mirror, Point at) const;
    // What another client needs in its environment for the ruler to see it.
    Environment client_environment() const;

private:
    // What the watch saw committed, once the compositor has taken it too.
    std::vector<sway_driver::CommittedLayerSurface> committed() const;
    // The layer surfaces the ruler itself committed.
    std::vector<sway_driver::CommittedLayerSurface> own_surfaces() const;

    window_driver::TemporaryFolder folder_{"sway-ruler"};
    sway_driver::SwaySession session_;
    mutable sway_driver::VirtualPointer pointer_;
    sway_driver::VirtualKeyboard keyboard_;
    sway_driver::LayerSurfaceWatch watch_;
    window_driver::ChildProcess process_;
    bool held_ = false;
};

class SwayDriver : public SessionDriver<SwayRuler, sway_driver::SwayOptions> {
public:
    explicit SwayDriver(sway_driver::SwayOptions options = {})
        : SessionDriver(std::move(options)) {}

    std::string name() const override { return "Sway"; }
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
};

const SwayDriver& headless_sway();

}  // namespace ruler::window_tests
