// Reading the screen back, pixel for pixel, as the user sees it.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

// What the root window shows in `area`; empty when the area leaves the screen.
ruler::Bitmap capture(const XConnection& x, ruler::Rect area);
// The same, read from the top-level windows stacked as the server stacks them:
// for a rootless server (Xwayland), whose root holds no picture.
ruler::Bitmap capture_top_levels(const XConnection& x, ruler::Rect area);

// What `window` itself holds, read through its own visual's channel masks,
// which need not be the screen's; empty when it is gone.
ruler::Bitmap capture_window(const XConnection& x, Window window);

// How many bits each channel of the window's visual has; all 0 when it is gone.
struct ChannelBits {
    int red = 0;
    int green = 0;
    int blue = 0;
};
ChannelBits channel_bits(const XConnection& x, Window window);

// The first pixel where two pictures differ, for a readable failure; "same" if none.
std::string first_difference(const ruler::Bitmap& seen, const ruler::Bitmap& expected);

}  // namespace window_driver
