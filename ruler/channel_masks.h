// A colour as the pixel value of a display whose red, green and blue sit
// under bit masks of any width.
#pragma once

#include <array>
#include <cstdint>

#include "ruler/pixels.h"

namespace ruler {

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// Each channel at the level of its mask nearest to the colour's; a channel of
// eight bits or more keeps the colour exactly. The channels are independent,
// so each is worked out once per level and a whole face is three look-ups a
// pixel.
class PixelValues {
public:
    explicit PixelValues(const ChannelMasks& masks);
    std::uint32_t operator()(Rgb colour) const {
        return red_[colour.r] | green_[colour.g] | blue_[colour.b];
    }

private:
    using Levels = std::array<std::uint32_t, 256>;
    Levels red_;
    Levels green_;
    Levels blue_;
};

}  // namespace ruler
