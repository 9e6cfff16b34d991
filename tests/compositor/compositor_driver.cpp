/*
 * Runs a ruler as a child process against a compositor in the test's own thread, and answers the
 * scenarios' questions from what the layer surfaces last committed. The clients' requests are
 * handled only while the compositor is served, so a look at the surfaces or a step of the mouse
 * calls serve() first or last. The ruler's surface is told from a sibling's by process id, and
 * surfaces go by their index in the compositor's list. Ending the session signals the siblings,
 * then the ruler, and serves while the ruler ends.
 */
#include "tests/compositor/compositor_driver.h"

#include <signal.h>

#include <chrono>
#include <stdexcept>

#include "tests/compositor/layer_shell_server_protocol.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

// What the output shows where no surface is.
constexpr Rgb background{0x20, 0x40, 0x60};

window_driver::LaunchOptions compositor_launch(const Launch& launch,
                                               const wayland_driver::TestCompositor& compositor) {
    window_driver::LaunchOptions options;
    options.argv = {launch.executable.empty() ? launch.program.executable : launch.executable};
    options.environment = compositor.client_environment();
    // The theme the pointer's tests read.
    options.environment.push_back({"XCURSOR_THEME", "Adwaita"});
    options.environment.push_back({"XCURSOR_SIZE", "24"});
    options.environment.insert(options.environment.end(), launch.environment.begin(),
                               launch.environment.end());
    options.working_directory = launch.working_directory;
    return options;
}

// The size on the desktop, whatever the buffer's own: a viewport destination wins, else the buffer
// is divided by its scale. A buffer of 200 x 100 at buffer scale 2 covers 100 x 50.
Size logical_size(const wayland_driver::Commit& commit) {
    if (commit.destination) return *commit.destination;
    return {commit.buffer.width() / commit.buffer_scale,
            commit.buffer.height() / commit.buffer_scale};
}

}  // namespace

// The compositor is declared before the process and so is made first: the launch reads its client
// environment. The wait also stops when the ruler ends, which spares a failed start the whole
// timeout; that is why running() is looked at before the wait's own result.
CompositorRuler::CompositorRuler(const Launch& launch,
                                 const wayland_driver::CompositorOptions& options)
    : RulerUnderTest(window_driver::generous_timeout),
      compositor_(options),
      process_(compositor_launch(launch, compositor_)) {
    const bool up = compositor_.serve_until(
        [&] { return (own_surface() && compositor_.has_pointer()) || !running(); });
    if (!running()) throw std::runtime_error("the ruler ended at its start: " + error_output());
    if (!up) {
        throw std::runtime_error("the ruler committed no layer surface or took no pointer: " +
                                 error_output());
    }
}

void CompositorRuler::serve() const {
    // The condition never holds, so the call goes on until its limit of one millisecond.
    compositor_.serve_until([] { return false; }, std::chrono::milliseconds(1));
}

std::vector<std::size_t> CompositorRuler::shown_surfaces() const {
    std::vector<std::size_t> shown;
    for (std::size_t which = 0; which < compositor_.layer_surface_count(); ++which) {
        if (compositor_.layer_surface_alive(which) && compositor_.layer_surface(which).current) {
            shown.push_back(which);
        }
    }
    return shown;
}

// The loop doesn't stop at the first match: a ruler that made a second surface while the first
// still shows is found at the later one.
std::optional<std::size_t> CompositorRuler::own_surface() const {
    std::optional<std::size_t> own;
    for (const std::size_t which : shown_surfaces()) {
        if (compositor_.layer_surface(which).pid == process_.pid()) own = which;
    }
    return own;
}

// The one output lies at the origin: a margin is a place on the desktop.
Rect CompositorRuler::placed(std::size_t surface) const {
    // Needs a surface that has committed, since current is read unchecked; the callers take their
    // indices from shown_surfaces(), which sees to that.
    const wayland_driver::Commit& commit = *compositor_.layer_surface(surface).current;
    return Rect::at(commit.margin, logical_size(commit));
}

Rect CompositorRuler::bounds() const {
    serve();
    const auto own = own_surface();
    return own ? placed(*own) : Rect{};
}

std::optional<OtherRuler> CompositorRuler::other_ruler(const Program& program) const {
    serve();
    std::vector<std::size_t> found;
    for (const std::size_t which : shown_surfaces()) {
        const auto surface = compositor_.layer_surface(which);
        if (surface.pid != process_.pid() && surface.name_space == program.name) {
            found.push_back(which);
        }
    }
    // Two siblings of the same name are as little an answer as none, since nothing here could tell
    // which one is meant.
    if (found.size() != 1) return std::nullopt;
    return OtherRuler{placed(found.front()), compositor_.layer_surface(found.front()).pid};
}

// The seat sends the surface where the pointer is on it, as it stands now.
void CompositorRuler::move_to(Point at) {
    // The relative motion goes first, as the step from the last place: from (10, 10) to (15, 8) it
    // is (5, -2). bounds() then serves the ruler, which may move its surface on that motion, so
    // the surface coordinates sent next are counted from where it stands afterwards.
    compositor_.shift_pointer({at.x - pointer_.x, at.y - pointer_.y});
    pointer_ = at;
    const Rect now = bounds();
    if (const auto own = own_surface())
        compositor_.point_at({at.x - now.left, at.y - now.top}, *own);
    serve();
}

void CompositorRuler::press() {
    compositor_.press(true);
    serve();
}

void CompositorRuler::release() {
    compositor_.press(false);
    serve();
}

// Each surface over those made before it, at scale 1 as the output's.
Bitmap CompositorRuler::screen(Rect area) const {
    // The buffers are copied pixel for pixel, which fits the desktop's coordinates only where a
    // buffer pixel is a logical pixel.
    if (compositor_.options().output_scale != 1 || compositor_.options().preferred_scale) {
        throw std::logic_error("the test compositor composes its screen at scale 1 only");
    }
    serve();
    Bitmap seen(area.width(), area.height(), background);
    for (const std::size_t which : shown_surfaces()) {
        const Rect at = placed(which);
        // Desktop coordinates become the area's: a surface at left 300 seen in an area from left
        // 250 is drawn at x = 50.
        seen.blit(compositor_.layer_surface(which).current->buffer,
                  {at.left - area.left, at.top - area.top}, seen.bounds());
    }
    return seen;
}

Rect CompositorRuler::centring_area() const {
    const wayland_driver::CompositorOptions& options = compositor_.options();
    // A logical size given in the options goes before the one worked out: without it, a mode of
    // 2560 x 1440 at output scale 2 gives 1280 x 720.
    if (options.logical_size) return Rect::at({0, 0}, *options.logical_size);
    return Rect::at({0, 0}, {options.mode.width / options.output_scale,
                             options.mode.height / options.output_scale});
}

std::map<std::string, bool> CompositorRuler::kept_on_top() const {
    serve();
    const auto own = own_surface();
    if (!own) return {};
    const std::uint32_t layer = compositor_.layer_surface(*own).current->layer;
    return {{"the overlay layer", layer == ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY}};
}

std::unique_ptr<OtherWindow> CompositorRuler::open_other_window(Rect, Rgb) const {
    throw std::logic_error("the test compositor shows no other client's window");
}

void CompositorRuler::request_close(const std::string& how) {
    throw std::invalid_argument("no close request " + how + " on the test compositor");
}

// The ruler may need its compositor to end: it is served meanwhile.
std::optional<window_driver::ExitStatus> CompositorRuler::wait_for_exit() {
    // The waiting is done here, while serving; the call after it only collects the status, and
    // gives none if the ruler still runs when the patience is spent.
    compositor_.serve_until([&] { return !running(); }, patience());
    return process_.wait_for_exit(std::chrono::milliseconds(0));
}

bool CompositorRuler::running() {
    // A wait of zero length is a poll. It is asked again after the ruler has ended, so the process
    // has to keep its exit status for later calls.
    return !process_.wait_for_exit(std::chrono::milliseconds(0)).has_value();
}

void CompositorRuler::end_session() {
    // A sibling runs on its own and would outlive the ruler.
    for (std::size_t which = 0; which < compositor_.layer_surface_count(); ++which) {
        const pid_t client = compositor_.layer_surface(which).pid;
        // A pid of 0 would make kill() signal the test's own process group and -1 nearly all the
        // user's processes, hence the check for a positive one.
        if (client != process_.pid() && client > 0) kill(client, SIGTERM);
    }
    if (running()) process_.send_signal(SIGTERM);
    wait_for_exit();
}

std::string CompositorDriver::name() const {
    return options().relative_motion ? "TestCompositor" : "TestCompositorWithAbsolutePointer";
}

std::vector<std::string> CompositorDriver::close_requests() const {
    // A layer surface has no close a user or another client can ask for.
    return {};
}

std::map<Ability, std::string> CompositorDriver::cannot() const {
    return {
        {Ability::other_windows, "it shows no other client's window to raise over the ruler"},
        {Ability::keyboard_focus, "its seat has no keyboard"},
    };
}

const CompositorDriver& test_compositor() {
    static const CompositorDriver driver;
    return driver;
}

const CompositorDriver& absolute_pointer_compositor() {
    static const CompositorDriver driver({.mode = {1280, 1024}, .relative_motion = false});
    return driver;
}

}  // namespace ruler::window_tests
