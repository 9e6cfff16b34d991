#include "ruler/channel_masks.h"

#include <bit>

namespace ruler {
namespace {

std::uint32_t channel_value(std::uint8_t level, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint64_t top = mask >> shift;
    // Rounded to the nearest of the mask's levels, spread evenly over 0..255.
    const std::uint64_t scaled = (level * top * 2 + 255) / 510;
    return static_cast<std::uint32_t>(scaled << shift) & mask;
}

}  // namespace

std::uint32_t pixel_value(Rgb colour, const ChannelMasks& masks) {
    return channel_value(colour.r, masks.red) | channel_value(colour.g, masks.green) |
           channel_value(colour.b, masks.blue);
}

}  // namespace ruler
