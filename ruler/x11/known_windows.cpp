/*
 * Caches where windows lie, whether they show and whether they are marked on top, filling an entry
 * by a round trip at the first question about it. While keep(true) holds, events passed to heard()
 * correct the entries; otherwise they last until done_looking(). Each entry carries the serial of
 * its question, so that events from before the answer cannot overwrite it.
 */
#include "ruler/x11/known_windows.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "ruler/x11/x_errors.h"

namespace ruler::x11 {

KnownWindows::KnownWindows(Display* display, const Atoms& atoms, Window own)
    : display_(display), atoms_(atoms), own_(own) {}

void KnownWindows::keep(bool kept) {
    if (kept == kept_) return;
    // Before the flag changes: forget_all reads the old value to know whether property reports
    // were selected. Entries learnt without reports may be stale, so they go too.
    forget_all();
    kept_ = kept;
    // Replaces this connection's whole event mask on the root, so any other root events selected
    // on it are lost.
    XSelectInput(display_, DefaultRootWindow(display_),
                 kept ? SubstructureNotifyMask : NoEventMask);
}

bool KnownWindows::heard(const XEvent& event) {
    const Window root = DefaultRootWindow(display_);
    const unsigned long serial = event.xany.serial;
    if (event.xany.window != root) {
        // Only the property reports asked for come from other windows.
        if (event.xany.window == own_ || event.type != PropertyNotify) return false;
        Known* known = newer(event.xproperty.window, serial);
        // The report does not carry the new value: the mark is only cleared, and marked_on_top
        // reads it again when next asked.
        if (known && event.xproperty.atom == atoms_.NET_WM_STATE) known->mark = Mark::unknown;
        return true;
    }
    // These were selected on the root, so xany.window names the root and the child concerned is in
    // the event's own window field.
    switch (event.type) {
        case ConfigureNotify:
            if (Known* known = newer(event.xconfigure.window, serial)) {
                known->bounds = Rect::at({event.xconfigure.x, event.xconfigure.y},
                                         {event.xconfigure.width, event.xconfigure.height});
            }
            break;
        case MapNotify:
            if (Known* known = newer(event.xmap.window, serial)) known->viewable = true;
            break;
        case UnmapNotify:
            if (Known* known = newer(event.xunmap.window, serial)) known->viewable = false;
            break;
        case DestroyNotify:
            // Needs no serial check: at worst a fresh entry is dropped and asked for again.
            known_.erase(event.xdestroywindow.window);
            break;
        case ReparentNotify:
            // A window leaving the root is none of these; one arriving is asked about anew.
            known_.erase(event.xreparent.window);
            break;
        default:
            break;
    }
    return true;
}

Rect KnownWindows::viewable_bounds(Window window) {
    const Known& known = learn(window);
    return known.viewable ? known.bounds : Rect{};
}

bool KnownWindows::marked_on_top(Window window) {
    Known& known = learn(window);
    if (known.mark != Mark::unknown) return known.mark == Mark::on_top;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XErrorTrap trap(display_);
    // Set before asking, so that a window gone or without the property is remembered as ordinary
    // and not asked about every time.
    known.mark = Mark::ordinary;
    if (XGetWindowProperty(display_, window, atoms_.NET_WM_STATE, 0, 32, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        // Xlib hands 32-bit items over as longs.
        const auto* states = reinterpret_cast<const unsigned long*>(data);
        if (format == 32 &&
            std::find(states, states + count, atoms_.NET_WM_STATE_ABOVE) != states + count) {
            known.mark = Mark::on_top;
        }
    }
    if (data) XFree(data);
    return known.mark == Mark::on_top;
}

void KnownWindows::done_looking() {
    if (!kept_) forget_all();
}

// An entry is made even when the window is gone; it then stays empty and not viewable. The
// reference holds while other windows are added, until this entry is erased.
KnownWindows::Known& KnownWindows::learn(Window window) {
    const auto found = known_.find(window);
    if (found != known_.end()) return found->second;
    Known& known = known_[window];
    XErrorTrap trap(display_);  // the window may be gone already
    // Selected first: a change after the question is reported, not lost.
    if (kept_ && window != own_) XSelectInput(display_, window, PropertyChangeMask);
    // Read right before the question, after the XSelectInput that uses up a serial of its own. If
    // it is 120, a ConfigureNotify of serial 119 is already part of the answer and would bring old
    // bounds back; one of 120 or more is news.
    known.asked_at = NextRequest(display_);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes)) {
        known.bounds =
            Rect::at({attributes.x, attributes.y}, {attributes.width, attributes.height});
        known.viewable = attributes.map_state == IsViewable;
    }
    return known;
}

KnownWindows::Known* KnownWindows::newer(Window window, unsigned long serial) {
    const auto found = known_.find(window);
    return found != known_.end() && serial >= found->second.asked_at ? &found->second : nullptr;
}

void KnownWindows::forget_all() {
    if (kept_) {
        XErrorTrap trap(display_);  // some may be gone
        for (const auto& [window, known] : known_) {
            // Our own window was never selected on here; clearing its mask would cut the ruler off
            // from its own events.
            if (window != own_) XSelectInput(display_, window, NoEventMask);
        }
    }
    known_.clear();
}

}  // namespace ruler::x11
