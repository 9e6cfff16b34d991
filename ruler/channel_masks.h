// A colour as the pixel value of a display whose red, green and blue sit
// under bit masks of any width.
#pragma once

#include <cstdint>

#include "ruler/pixels.h"

namespace ruler {

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// Each channel at the level of its mask nearest to the colour's; a channel of
// eight bits or more keeps the colour exactly.
std::uint32_t pixel_value(Rgb colour, const ChannelMasks& masks);

}  // namespace ruler
