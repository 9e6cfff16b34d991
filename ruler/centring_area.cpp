/*
 * Picks the rectangle to centre on by falling through ever coarser descriptions of the desktop,
 * skipping empty monitors and heads on the way.
 */
#include "ruler/centring_area.h"

#include <algorithm>

namespace ruler {

std::optional<Rect> centring_monitor(const std::vector<Monitor>& monitors, Rect screen) {
    const auto usable = [](const Monitor& m) { return !m.area.empty(); };
    const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                      [&](const Monitor& m) { return usable(m) && m.primary; });
    // A flagged monitor wins wherever it lies, even if another one holds the origin.
    if (primary != monitors.end()) return primary->area;
    // The desktop's own top-left corner, which need not be (0, 0).
    const Point origin{screen.left, screen.top};
    const auto at_origin = std::find_if(monitors.begin(), monitors.end(), [&](const Monitor& m) {
        return usable(m) && m.area.contains(origin);
    });
    if (at_origin != monitors.end()) return at_origin->area;
    return std::nullopt;
}

Rect centring_area(const DesktopLayout& desktop) {
    if (const auto monitor = centring_monitor(desktop.monitors, desktop.screen)) return *monitor;
    const auto head = std::find_if(desktop.heads.begin(), desktop.heads.end(),
                                   [](const Rect& h) { return !h.empty(); });
    if (head != desktop.heads.end()) return *head;
    // The last resort is returned unchecked, so an empty screen gives an empty area.
    return desktop.screen;
}

}  // namespace ruler
