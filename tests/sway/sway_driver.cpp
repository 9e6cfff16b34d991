#include "tests/sway/sway_driver.h"

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "ruler/wayland/layer_shell_protocol.h"
#include "tests/sway/driver/full_screen_window.h"
#include "tests/sway/driver/invisible_cursor.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

// `environment` with `changes` in place of what they name.
Environment changed(Environment environment, const Environment& changes) {
    for (const auto& change : changes) {
        std::erase_if(environment,
                      [&](const auto& variable) { return variable.first == change.first; });
        environment.push_back(change);
    }
    return environment;
}

window_driver::LaunchOptions sway_launch(const Launch& launch, Environment client_environment,
                                         const std::string& folder) {
    window_driver::LaunchOptions options;
    options.argv = {launch.executable.empty() ? launch.program.executable : launch.executable};
    // The pointer rests on the ruler while a press is held and its look read back.
    options.environment =
        changed(changed(std::move(client_environment), sway_driver::invisible_cursor_theme(folder)),
                launch.environment);
    options.working_directory = launch.working_directory;
    return options;
}

// A full-screen window: on sway an ordinary window covers a ruler not kept on
// top only when it is full screen, whatever area it is asked to cover.
class FullScreenOther : public OtherWindow {
public:
    FullScreenOther(const std::string& socket, Rgb colour, sway_driver::VirtualPointer& pointer,
                    Size output)
        : window_(socket, colour), pointer_(pointer), output_(output) {}
    // In the output's far corner, where no ruler stands.
    void bring_to_front() override { pointer_.click({output_.width - 1, output_.height - 1}); }

private:
    sway_driver::FullScreenWindow window_;
    sway_driver::VirtualPointer& pointer_;
    Size output_;
};

}  // namespace

Bitmap scaled(const Bitmap& face, int scale) {
    Bitmap blown(face.width() * scale, face.height() * scale);
    for (int y = 0; y < blown.height(); ++y) {
        for (int x = 0; x < blown.width(); ++x)
            blown.set_pixel(x, y, face.pixel(x / scale, y / scale));
    }
    return blown;
}

SwayRuler::SwayRuler(const Launch& launch, const sway_driver::SwayOptions& options)
    : RulerUnderTest(window_driver::generous_timeout),
      session_(options),
      // The pointer's points reach over every output.
      pointer_(session_.socket_path(), {session_.desktop().right, session_.desktop().bottom}),
      keyboard_(session_.socket_path()),
      watch_(session_.socket_path(), folder_.path()),
      process_(sway_launch(launch, client_environment(), folder_.path())) {
    if (!window_driver::wait_until([&] { return own_surfaces().size() == 1 || !running(); })) {
        throw std::runtime_error("the ruler committed no layer surface within 10 s; it said: " +
                                 error_output());
    }
    if (!running()) throw std::runtime_error("the ruler ended at its start: " + error_output());
}

// The watch hears a commit before the compositor has taken it: what the test
// does next must not overtake it.
std::vector<sway_driver::CommittedLayerSurface> SwayRuler::committed() const {
    auto all = watch_.committed();
    pointer_.roundtrip();
    return all;
}

std::vector<sway_driver::CommittedLayerSurface> SwayRuler::own_surfaces() const {
    return sway_driver::surfaces_of(committed(), process_.pid());
}

Rect SwayRuler::bounds() const {
    const auto own = own_surfaces();
    return own.size() == 1 ? own.front().bounds : Rect{};
}

std::optional<OtherRuler> SwayRuler::other_ruler(const Program& program) const {
    const auto other = sway_driver::only_other(committed(), process_.pid(), program.name);
    if (!other) return std::nullopt;
    return OtherRuler{other->bounds, other->pid};
}

void SwayRuler::press() {
    pointer_.press();
    held_ = true;
}

void SwayRuler::release() {
    pointer_.release();
    held_ = false;
}

Bitmap SwayRuler::screen(Rect area) const {
    // Between two layer surfaces the ruler has no bounds, and grim no picture.
    if (area.empty()) return {};
    // The cursor shows in what the output shows: it leaves for the far
    // corner, where no ruler stands, unless that would drag a held press.
    if (!held_) {
        const Size output = session_.options().output;
        pointer_.move_to({output.width - 1, output.height - 1});
    }
    return sway_driver::capture(session_, area);
}

std::string SwayRuler::face_difference(const Bitmap& seen, const Bitmap& face) const {
    return RulerUnderTest::face_difference(seen, scaled(face, session_.scale_at(position())));
}

::testing::AssertionResult SwayRuler::shows_face_at(const TForm& mirror, Point at) const {
    const Bitmap face = scaled(mirror.compose(colors()), session_.scale_at(at));
    const Rect area = Rect::at(at, {mirror.Width(), mirror.Height()});
    Bitmap seen;
    if (window_driver::wait_until([&] { return (seen = screen(area)) == face; }, patience())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the output does not show the face at " << at.x << ", " << at.y << ": "
           << window_driver::first_difference(seen, face) << "; the ruler said \"" << error_output()
           << "\"";
}

Environment SwayRuler::client_environment() const {
    return changed(session_.client_environment(), {{"WAYLAND_DISPLAY", watch_.socket_path()}});
}

Rect SwayRuler::centring_area() const { return Rect::at({0, 0}, session_.options().output); }

std::map<std::string, bool> SwayRuler::kept_on_top() const {
    const auto own = own_surfaces();
    if (own.size() != 1) return {};
    return {{"the overlay layer", own.front().layer == ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY}};
}

std::unique_ptr<OtherWindow> SwayRuler::open_other_window(Rect, Rgb colour) const {
    return std::make_unique<FullScreenOther>(session_.socket_path(), colour, pointer_,
                                             session_.options().output);
}

void SwayRuler::request_close(const std::string& how) {
    throw std::invalid_argument("no close request " + how + " on sway");
}

std::optional<window_driver::ExitStatus> SwayRuler::wait_for_exit() {
    return process_.wait_for_exit(patience());
}

bool SwayRuler::running() {
    return !process_.wait_for_exit(std::chrono::milliseconds(0)).has_value();
}

void SwayRuler::end_session() {
    sway_driver::end_clients_but(watch_, process_.pid());
    if (running()) process_.send_signal(SIGTERM);
    process_.wait_for_exit(patience());
}

std::vector<std::string> SwayDriver::close_requests() const {
    // A layer surface has no close a user or another client can ask for.
    return {};
}

std::map<Ability, std::string> SwayDriver::cannot() const {
    return {{Ability::keyboard_focus,
             "the ruler takes no keyboard on sway (1.7 would keep it from every window), so it "
             "never hears another window take it"}};
}

const SwayDriver& headless_sway() {
    static const SwayDriver driver;
    return driver;
}

}  // namespace ruler::window_tests
