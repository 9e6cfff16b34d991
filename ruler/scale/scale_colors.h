// The five colours the scale pictures are drawn in; they use no others.
#pragma once

#include <array>

#include "ruler/pixels.h"

namespace ruler::scale_colors {

inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 128, 255};

inline constexpr std::array<Rgb, 5> all{white, black, grey, red, blue};

}  // namespace ruler::scale_colors
