// The platform colours a ruler paints with, read from the backend at each paint.
#pragma once

#include "ruler/pixels.h"

namespace ruler {

struct SystemColors {
    Rgb face;          // clBtnFace: window and button face
    Rgb shadow;        // clBtnShadow
    Rgb highlight;     // clBtnHighlight
    Rgb window_frame;  // clWindowFrame

    friend constexpr bool operator==(const SystemColors&, const SystemColors&) = default;
};

// What a platform without a colour scheme of its own (X11) uses.
inline constexpr SystemColors fixed_system_colors{
    {240, 240, 240}, {160, 160, 160}, {255, 255, 255}, {100, 100, 100}};

}  // namespace ruler
