// Finding a program's window and where it is on the screen.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

// A viewable window, anywhere in the tree, for which `wanted` holds.
std::optional<Window> find_window(const XConnection& x, const std::function<bool(Window)>& wanted);
// Every viewable window for which `wanted` holds.
std::vector<Window> find_windows(const XConnection& x, const std::function<bool(Window)>& wanted);
// A viewable window whose _NET_WM_PID is `pid`, anywhere in the tree (a
// window manager puts clients into frames).
std::optional<Window> find_window_by_pid(const XConnection& x, pid_t pid);
// A viewable window whose _NET_WM_NAME or WM_NAME is `title`.
std::optional<Window> find_window_by_title(const XConnection& x, const std::string& title);
// Waits for either; nullopt when none appeared in time.
std::optional<Window> wait_for_window_by_pid(const XConnection& x, pid_t pid);
std::optional<Window> wait_for_window_by_title(const XConnection& x, const std::string& title);

// The window's own area in root coordinates, border excluded; empty when it is gone.
ruler::Rect window_bounds(const XConnection& x, Window window);
// The window, or the window manager's frame holding it: the root's child.
Window top_level_of(const XConnection& x, Window window);
// The window that has the keyboard focus.
Window input_focus(const XConnection& x);
// The process a window says it belongs to (_NET_WM_PID); nullopt when it does not say.
std::optional<pid_t> window_pid(const XConnection& x, Window window);

}  // namespace window_driver
