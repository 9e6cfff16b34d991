// Monitors defined on a running server through RandR 1.5, as a desktop with
// several screens would have them; Xvfb has only one output of its own.
#pragma once

#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

struct MonitorLayout {
    std::string name;
    ruler::Rect area;
    bool primary = false;
};

// The first monitor takes over the server's output, so that the monitor the
// server made for it is gone; the others have none. Throws when the server
// has no RandR 1.5.
void define_monitors(const XConnection& x, const std::vector<MonitorLayout>& monitors);

}  // namespace window_driver
