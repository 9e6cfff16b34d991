#include "ruler/x11/top_band.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "ruler/pixels.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {

namespace {

bool marked_on_top(Display* display, const Atoms& atoms, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XErrorTrap trap(display);
    if (XGetWindowProperty(display, window, atoms.NET_WM_STATE, 0, 32, False, XA_ATOM, &type,
                           &format, &count, &after, &data) != Success ||
        !data) {
        return false;
    }
    const Atom* states = reinterpret_cast<const Atom*>(data);
    const bool above = format == 32 && std::find(states, states + count,
                                                 atoms.NET_WM_STATE_ABOVE) != states + count;
    XFree(data);
    return above;
}

// A window that went away meanwhile shows nowhere.
Rect viewable_bounds(Display* display, Window window) {
    XWindowAttributes attributes{};
    XErrorTrap trap(display);
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return {};
    }
    return Rect::at({attributes.x, attributes.y}, {attributes.width, attributes.height});
}

// The highest viewable window over part of `window` that is not marked on top; None if none.
Window highest_ordinary_cover(Display* display, const Atoms& atoms, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return None;
    }
    // Children come bottom first: only those after ours lie over it.
    const Window* first = children;
    const Window* end = first + count;
    const Window* ours = std::find(first, end, window);
    const Window* above_ours = ours == end ? end : ours + 1;
    // Asked only when something lies above: most often nothing does.
    const Rect own = above_ours == end ? Rect{} : viewable_bounds(display, window);
    Window cover = None;
    for (const Window* above = above_ours; above != end; ++above) {
        if (!own.intersect(viewable_bounds(display, *above)).empty() &&
            !marked_on_top(display, atoms, *above)) {
            cover = *above;
        }
    }
    if (children) XFree(children);
    return cover;
}

}  // namespace

void mark_on_top(Display* display, const Atoms& atoms, Window window, bool on_top) {
    if (on_top) {
        XChangeProperty(display, window, atoms.NET_WM_STATE, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&atoms.NET_WM_STATE_ABOVE), 1);
    } else {
        XDeleteProperty(display, window, atoms.NET_WM_STATE);
    }
}

bool covered_by_ordinary_window(Display* display, const Atoms& atoms, Window window) {
    return highest_ordinary_cover(display, atoms, window) != None;
}

void raise_above_ordinary_windows(Display* display, const Atoms& atoms, Window window) {
    const Window cover = highest_ordinary_cover(display, atoms, window);
    if (cover == None) return;
    XWindowChanges changes{};
    changes.sibling = cover;
    changes.stack_mode = Above;
    XErrorTrap trap(display);  // the cover may be gone by now
    XConfigureWindow(display, window, CWSibling | CWStackMode, &changes);
}

}  // namespace ruler::x11
