/*
 * Turns a launch request into the command, environment and folder of a child process, hands that
 * to the base class as a callback awaiting the display name, and then looks up the window the
 * process opened.
 */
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

}  // namespace

// The window is looked up after the base is built, because the lookup needs the base's connection
// and process.
RulerOnScreen::RulerOnScreen(const RulerLaunch& launch)
    : RulerUnderTest(
          {test_screen, launch.window_manager},
          [&](const std::string& display) { return launch_options(launch, display); },
          window_driver::generous_timeout),
      window(window_of(x, process)) {}

Rect RulerOnScreen::bounds() const { return window_driver::window_bounds(x, window); }

}  // namespace ruler::window_tests
