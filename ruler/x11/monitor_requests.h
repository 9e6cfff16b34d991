// The monitors RandR 1.5 lists and the heads Xinerama lists, asked for
// through Xlib itself: the programs load no extension library for them.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "ruler/centring_area.h"
#include "ruler/pixels.h"
#include "ruler/x11/async_reply.h"

namespace ruler::x11 {

// RandR's monitors, asked for in two steps that each travel beside other
// requests: the extension, then its version and the monitors together.
class RandrMonitors {
public:
    // Asks whether the server has RandR.
    explicit RandrMonitors(Display* display);
    // Asks for the version and the monitors, once the first answer is in.
    void ask();
    // None from a server older than RandR 1.5, which refuses the request.
    std::vector<Monitor> take();

private:
    Display* display_;
    AsyncReply extension_;
    std::optional<AsyncReply> version_;
    std::optional<AsyncReply> monitors_;
};

// None while Xinerama is inactive.
std::vector<Rect> xinerama_heads(Display* display);

}  // namespace ruler::x11
