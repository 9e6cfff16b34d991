#include "ruler/centring_area.h"

#include <algorithm>

namespace ruler {

Rect centring_area(const DesktopLayout& desktop) {
    const auto usable = [](const Monitor& m) { return !m.area.empty(); };
    const auto& monitors = desktop.monitors;
    const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                      [&](const Monitor& m) { return usable(m) && m.primary; });
    if (primary != monitors.end()) return primary->area;
    const Point origin{desktop.screen.left, desktop.screen.top};
    const auto at_origin = std::find_if(monitors.begin(), monitors.end(), [&](const Monitor& m) {
        return usable(m) && m.area.contains(origin);
    });
    if (at_origin != monitors.end()) return at_origin->area;
    const auto head = std::find_if(desktop.heads.begin(), desktop.heads.end(),
                                   [](const Rect& h) { return !h.empty(); });
    if (head != desktop.heads.end()) return *head;
    return desktop.screen;
}

}  // namespace ruler
