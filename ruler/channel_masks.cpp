/*
 * Precomputes, for all 256 levels of each channel, the bits that level sets under the channel's
 * mask.
 */
#include "ruler/channel_masks.h"

#include <bit>

namespace ruler {
namespace {

std::uint32_t channel_value(std::uint8_t level, std::uint32_t mask) {
    // Without a set bit the shift below would be 32, which is undefined for a 32-bit value.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint64_t top = mask >> shift;
    // Rounded to the nearest of the mask's levels, spread evenly over 0..255.
    const std::uint64_t scaled = (level * top * 2 + 255) / 510;
    // With mask 0xF800, top is 31 and level 128 scales to 16, giving 0x8000.
    return static_cast<std::uint32_t>(scaled << shift) & mask;
}

}  // namespace

PixelValues::PixelValues(const ChannelMasks& masks) {
    for (std::size_t level = 0; level < 256; ++level) {
        const auto value = static_cast<std::uint8_t>(level);
        red_[level] = channel_value(value, masks.red);
        green_[level] = channel_value(value, masks.green);
        blue_[level] = channel_value(value, masks.blue);
    }
}

}  // namespace ruler
