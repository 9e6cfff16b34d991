// What other programs and the window manager do to a window under test.
#pragma once

#include <X11/Xlib.h>

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

// WM_DELETE_WINDOW, as a window manager sends it when the user closes a window.
void request_close(const XConnection& x, Window window);
// _NET_ACTIVE_WINDOW, as a taskbar sends it when the user picks a window.
void request_activation(const XConnection& x, Window window);
// WM_DELETE_WINDOW about `window`, sent to the root for whoever watches it.
void request_close_through_root(const XConnection& x, Window window);

// A window of one colour, as another program would show; an ordinary one
// unless `window_type` names another _NET_WM_WINDOW_TYPE.
class PlainWindow {
public:
    PlainWindow(const XConnection& x, ruler::Rect area, ruler::Rgb colour,
                const char* window_type = nullptr);
    ~PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    Window id() const { return window_; }
    // Raises it and gives it the focus, as a user's click on it would,
    // through the window manager if one runs.
    void bring_to_front();

private:
    const XConnection& x_;
    Window window_;
};

}  // namespace window_driver
