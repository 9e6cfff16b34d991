// The running window manager's name, asked for at the start beside the other
// requests: the check window the root names, then that window's own mark and
// its name together. Empty when none runs.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "ruler/x11/async_reply.h"
#include "ruler/x11/atoms.h"

namespace ruler::x11 {

class WindowManagerName {
public:
    // Asks the root which window is the check window.
    WindowManagerName(Display* display, const Atoms& atoms);
    // Waits for it the first time.
    const std::string& get();

private:
    Display* display_;
    const Atoms& atoms_;
    std::optional<AsyncReply> on_root_;
    std::optional<std::string> name_;
};

}  // namespace ruler::x11
