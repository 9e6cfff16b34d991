/*
 * Keeps a window above ordinary ones in two halves joined by `due_`: events only mark a look as
 * due, and a later call reads the stacking order and names the window in the way. Nothing is
 * raised during the look. The caller hands the cover it gets to the raising step.
 */
#include "ruler/x11/top_band.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "ruler/pixels.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {

TopBand::TopBand(Display* display, const Atoms& atoms, Window window)
    : display_(display), atoms_(atoms), window_(window), windows_(display, atoms, window) {}

void TopBand::set_on_top(bool on_top) {
    if (on_top) {
        // Xlib takes 32-bit items as longs, which an Atom already is.
        XChangeProperty(display_, window_, atoms_.NET_WM_STATE, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&atoms_.NET_WM_STATE_ABOVE), 1);
    } else {
        XDeleteProperty(display_, window_, atoms_.NET_WM_STATE);
    }
    windows_.keep(on_top);
    // The window may be covered already when this is turned on, before any event tells of it.
    due_ = on_top;
}

bool TopBand::heard(const XEvent& event) {
    if (!windows_.heard(event)) return false;
    due_ = true;
    return true;
}

Window TopBand::cover_if_due() {
    if (!due_ || !on_top()) return None;
    due_ = false;
    return highest_ordinary_cover();
}

Window TopBand::highest_ordinary_cover() {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        return None;
    }
    // Children come bottom first: only those after ours lie over it.
    const Window* first = children;
    const Window* end = first + count;
    const Window* ours = std::find(first, end, window_);
    // If our window is not in the list, nothing counts as above it and the answer is None.
    const Window* above_ours = ours == end ? end : ours + 1;
    const Rect own = above_ours == end ? Rect{} : windows_.viewable_bounds(window_);
    Window cover = None;
    for (const Window* above = above_ours; above != end; ++above) {
        // The overlap is tested first, so marks are looked up only for windows that cover ours.
        if (!own.intersect(windows_.viewable_bounds(*above)).empty() &&
            !windows_.marked_on_top(*above)) {
            // No early exit: the last match is the highest, so with ours, B, C stacked upwards and
            // both covering, C wins.
            cover = *above;
        }
    }
    if (children) XFree(children);
    windows_.done_looking();
    return cover;
}

// Windows higher than the cover, such as those marked on top, stay above ours.
void TopBand::raise_over(Window cover) {
    XWindowChanges changes{};
    changes.sibling = cover;
    changes.stack_mode = Above;
    XErrorTrap trap(display_);  // the cover may be gone by now
    XConfigureWindow(display_, window_, CWSibling | CWStackMode, &changes);
}

}  // namespace ruler::x11
