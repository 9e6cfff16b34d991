// i3 as a new user meets it. Its configuration file is required; the one
// written here keeps every default that decides how i3 holds a window: no
// size or border settings, no rules, so a window floats or tiles by its own
// type and size hints, floating windows keep i3's minimum of 75 x 50, get a
// normal border and title bar, and focus follows the mouse. The default
// file's font and mouse modifier are kept; its bar is left out (it needs
// i3status), as are its key bindings and autostarted programs.
#include <fstream>
#include <stdexcept>

#include "tests/window/driver/x_server.h"

namespace window_driver {

LaunchOptions i3_launch(const std::string& display, const std::string& folder) {
    const std::string config = folder + "/config";
    std::ofstream file(config);
    file << "# i3 config file (v4)\n"
            "font pango:monospace 8\n"
            "floating_modifier Mod1\n"
            "tiling_drag modifier titlebar\n";
    if (!file.flush()) throw std::runtime_error("cannot write i3's configuration to " + config);
    LaunchOptions launch;
    launch.argv = {"i3", "-c", config};
    // Its IPC socket goes into the folder, which ends with the server.
    launch.environment = {{"DISPLAY", display}, {"XDG_RUNTIME_DIR", folder}};
    return launch;
}

}  // namespace window_driver
