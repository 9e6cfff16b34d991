// Window managers that cannot keep a ruler at its own size and place: under
// them the ruler is a window no manager holds, and places, stacks, focuses
// and drags itself as it does without a window manager.
#pragma once

#include <X11/Xlib.h>

#include <string_view>

namespace ruler::x11 {

// Whether the window manager, by the name its check window gives, is one of those.
bool window_manager_cannot_keep_ruler(std::string_view manager);

// Whether the window manager gives the keyboard back to the window it holds
// whenever a window out of its hands takes it (weston's).
bool window_manager_takes_focus_back(std::string_view manager);

// Takes `window`, not yet mapped, out of any window manager's hands.
void manage_itself(Display* display, Window window);

}  // namespace ruler::x11
