#include "tests/window/ruler_on_screen.h"

#include <stdexcept>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"

namespace ruler::window_tests {
namespace {

window_driver::LaunchOptions launch_options(const RulerLaunch& launch, const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = {launch.executable};
    options.environment = launch.environment;
    options.environment.emplace_back("DISPLAY", display);
    options.working_directory = launch.working_directory;
    return options;
}

Window window_of(const window_driver::XConnection& x, window_driver::ChildProcess& process) {
    const auto found = window_driver::wait_for_window_by_pid(x, process.pid());
    if (found) return *found;
    const auto ended = process.wait_for_exit(std::chrono::milliseconds(0));
    throw std::runtime_error("the ruler showed no window within 10 s" +
                             std::string(ended ? " and ended" : "") +
                             "; it said: " + process.error_output());
}

}  // namespace

RulerOnScreen::RulerOnScreen(const RulerLaunch& launch)
    : RulerUnderTest(
          {test_screen, launch.window_manager},
          [&](const std::string& display) { return launch_options(launch, display); },
          window_driver::generous_timeout),
      window(window_of(x, process)) {}

Rect RulerOnScreen::bounds() const { return window_driver::window_bounds(x, window); }

}  // namespace ruler::window_tests
