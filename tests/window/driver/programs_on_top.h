// Several copies of one program on a private X server, side by side, each
// switched on top by a click at a point its caller knows.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

class ProgramsOnTop {
public:
    // Starts `copies` of the program `launch` names, moves the windows side by side from
    // `first`, `step` pixels apart, and clicks each at `switch_point` (its own
    // coordinates) until it marks itself _NET_WM_STATE_ABOVE. Throws, saying
    // what failed.
    ProgramsOnTop(const LaunchOptions& launch, const XConnection& x, int copies, ruler::Point first,
                  int step, ruler::Point switch_point);

    std::vector<std::unique_ptr<ChildProcess>> processes;
    std::vector<Window> windows;
};

}  // namespace window_driver
