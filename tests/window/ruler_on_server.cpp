#include "tests/window/ruler_on_server.h"

#include <stdexcept>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/driver/window_lookup.h"

namespace ruler::window_tests {
namespace {

template <typename Form>
std::unique_ptr<TRulerForm> created() {
    auto form = std::make_unique<Form>();
    form->FormCreate();
    return form;
}

// Prepares the server first: the ruler must find it ready as it starts.
window_driver::LaunchOptions launch_on(
    const std::function<void(const window_driver::XConnection&)>& prepare,
    const window_driver::XConnection& x, const std::string& executable,
    const std::string& display) {
    if (prepare) prepare(x);
    window_driver::LaunchOptions options;
    options.argv = {executable};
    options.environment = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}};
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

Program spanbar_program() { return {"Spanbar", SPANBAR_EXECUTABLE, created<spanbar::TForm1>}; }
Program dropbar_program() { return {"Dropbar", DROPBAR_EXECUTABLE, created<dropbar::TForm1>}; }

RulerOnServer::RulerOnServer(const Program& program, const window_driver::XServerOptions& options,
                             const std::function<void(const window_driver::XConnection&)>& prepare)
    : server(options),
      x(server.display()),
      process(launch_on(prepare, x, program.executable, server.display())),
      window(window_of(x, process)) {}

Rect RulerOnServer::bounds() const { return window_driver::window_bounds(x, window); }

}  // namespace ruler::window_tests
