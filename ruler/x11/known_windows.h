// What a ruler knows of the root's other children: where each lies, whether
// it shows, and whether it is marked on top. Each is asked of the server once,
// when first needed; from then on the root's reports keep it, so that looking
// at many windows costs no round trip per window.
#pragma once

#include <X11/Xlib.h>

#include <unordered_map>

#include "ruler/pixels.h"
#include "ruler/x11/atoms.h"

namespace ruler::x11 {

class KnownWindows {
public:
    // `own`: the ruler's window, whose events are never taken from it.
    KnownWindows(Display* display, const Atoms& atoms, Window own);

    // Keeping up to date needs the root's structure reports and each other
    // window's property reports; without, what is asked is forgotten after use.
    void keep(bool kept);
    bool kept() const { return kept_; }

    // Takes an event about another window; false when it is none of these.
    bool heard(const XEvent& event);

    // Empty when it is gone or does not show.
    Rect viewable_bounds(Window window);
    bool marked_on_top(Window window);
    // Forgets all it asked, unless kept up to date.
    void done_looking();

private:
    enum class Mark { unknown, on_top, ordinary };
    struct Known {
        Rect bounds;
        bool viewable = false;
        Mark mark = Mark::unknown;
        unsigned long asked_at = 0;  // reports of earlier requests are older
    };

    Known& learn(Window window);
    // The window's entry when a report of `serial` is newer than what was asked.
    Known* newer(Window window, unsigned long serial);
    void forget_all();

    Display* display_;
    const Atoms& atoms_;
    Window own_;
    bool kept_ = false;
    std::unordered_map<Window, Known> known_;
};

}  // namespace ruler::x11
