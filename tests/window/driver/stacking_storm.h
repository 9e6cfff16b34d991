// A busy desktop: many windows of other programs, one of them moved and raised
// over and over, on a connection of its own so that it can run in a thread
// of its own while a test looks on.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

class StackingStorm {
public:
    // Maps `windows` plain windows spread over `area`.
    StackingStorm(const std::string& display, ruler::Rect area, int windows);

    // Moves the first window and raises it `changes` times, never waiting for
    // the server, then waits until it has done them all.
    void stir(int changes);

private:
    XConnection x_;
    ruler::Rect area_;
    std::vector<std::unique_ptr<PlainWindow>> windows_;
    int step_ = 0;
};

// Whether `window`, a child of the root, lies above every other child of the
// root that overlaps it and is not in `allowed_above`.
bool lies_above_overlapping_windows(const XConnection& x, Window window,
                                    const std::vector<Window>& allowed_above);

}  // namespace window_driver
