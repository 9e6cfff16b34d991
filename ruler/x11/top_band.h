// Staying on top without a window manager: the ruler raises itself over the
// ordinary windows that cover it, and marks itself so that two on-top rulers
// never keep raising each other. However many stacking changes arrive, the
// band is looked at once after they have all been read, with one question to
// the server: the stacking order.
#pragma once

#include <X11/Xlib.h>

#include "ruler/x11/atoms.h"
#include "ruler/x11/known_windows.h"

namespace ruler::x11 {

class TopBand {
public:
    // `window`: the ruler's, a direct child of the root.
    TopBand(Display* display, const Atoms& atoms, Window window);

    // Marks the window on top (or not) in its _NET_WM_STATE, as a window
    // manager would, and starts (or stops) hearing how the others stack.
    void set_on_top(bool on_top);
    bool on_top() const { return windows_.kept(); }

    // Takes an event about another window; false when it is none of the band's.
    bool heard(const XEvent& event);
    // Something may have come over the window.
    void recheck() { due_ = true; }

    // The highest viewable window over part of ours that is not marked on
    // top, if a change since the last look may have brought one; else None.
    Window cover_if_due();
    // The same, looked for now.
    Window highest_ordinary_cover();
    // Puts the window right above `cover`.
    void raise_over(Window cover);

private:
    Display* display_;
    const Atoms& atoms_;
    Window window_;
    KnownWindows windows_;
    bool due_ = false;
};

}  // namespace ruler::x11
