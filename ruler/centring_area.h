// Where on the desktop a ruler is centred when it first shows: on the primary
// monitor, however the display describes its monitors.
#pragma once

#include <optional>
#include <vector>

#include "ruler/pixels.h"

namespace ruler {

struct Monitor {
    Rect area;
    bool primary = false;
    friend bool operator==(const Monitor&, const Monitor&) = default;
};

struct DesktopLayout {
    std::vector<Monitor> monitors;  // as the display lists them, in its order
    std::vector<Rect> heads;        // the older list of screen heads, when there is one
    Rect screen;                    // the whole desktop
};

// The primary monitor, else the monitor that holds the desktop's origin;
// nothing when the monitors leave the choice to the heads.
std::optional<Rect> centring_monitor(const std::vector<Monitor>& monitors, Rect screen);

// That monitor, else the first head, else the whole screen.
Rect centring_area(const DesktopLayout& desktop);

}  // namespace ruler
