// Window managers as a new user meets them: each reads the configuration its
// package installs, never one the user running the tests keeps at home, so
// the home and runtime folders are the test's own.
#include "tests/window/driver/x_server.h"

namespace window_driver {
namespace {

LaunchOptions in_own_folder(std::vector<std::string> argv, const std::string& display,
                            const std::string& folder) {
    LaunchOptions launch;
    launch.argv = std::move(argv);
    launch.environment = {{"DISPLAY", display},
                          {"HOME", folder},
                          {"XDG_CONFIG_HOME", folder},
                          {"XDG_RUNTIME_DIR", folder}};
    return launch;
}

}  // namespace

LaunchOptions awesome_launch(const std::string& display, const std::string& folder) {
    return in_own_folder({"awesome", "-c", "/etc/xdg/awesome/rc.lua"}, display, folder);
}

LaunchOptions spectrwm_launch(const std::string& display, const std::string& folder) {
    return in_own_folder({"spectrwm"}, display, folder);
}

}  // namespace window_driver
