/*
 * Runs a ruler on an X server whose options the test chooses, with a hook that can change the
 * server before the program starts. The base class receives a callback that runs the hook and then
 * yields the launch options; the ruler's window is looked up last.
 */
#include "tests/window/ruler_on_server.h"

#include <stdexcept>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

template <typename Form>
std::unique_ptr<TRulerForm> created() {
    return std::make_unique<Mirror<Form>>();
}

window_driver::LaunchOptions launch_of(const std::string& executable, const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = {executable};
    // With nullopt, WAYLAND_DISPLAY gets no value at all, which differs from an empty string.
    options.environment = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}};
    return options;
}

}  // namespace

Program spanbar_program() { return {"Spanbar", SPANBAR_EXECUTABLE, created<spanbar::TForm1>}; }
Program dropbar_program() { return {"Dropbar", DROPBAR_EXECUTABLE, created<dropbar::TForm1>}; }

RulerOnServer::RulerOnServer(const Program& program, const window_driver::XServerOptions& options,
                             const std::function<void(const window_driver::XConnection&)>& prepare)
    : RulerUnderTest(
          options,
          // The server is prepared first: the ruler must find it ready as it starts.
          [&](const std::string& display) {
              // The hook uses the base's connection while the base is still being built, so the
              // base must open it before asking for the launch. An omitted hook is an empty
              // std::function, which would throw if called.
              if (prepare) prepare(x);
              return launch_of(program.executable, display);
          },
          window_driver::generous_timeout),
      window(window_of(x, process)) {}

Rect RulerOnServer::bounds() const { return window_driver::window_bounds(x, window); }

}  // namespace ruler::window_tests
