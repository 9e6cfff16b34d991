// Colours as pixel values of displays of every depth: exact where a channel
// has eight bits or more, the nearest level where it has fewer, and never a
// bit outside the channel's own mask.
#include "ruler/channel_masks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

namespace ruler {
namespace {

// Converts colours to pixel values under masks of several depths and channel orders, then takes
// the values apart again to check them. Each layout's masks build one converter, which is called
// for every 8-bit channel value. Narrow channels are held to the nearest level, while channels of
// eight bits or more must give the original value back.
struct Layout {
    const char* name;
    ChannelMasks masks;
};

const Layout layouts[] = {
    {"24-bit RGB", {0xff0000, 0x00ff00, 0x0000ff}},
    {"24-bit BGR", {0x0000ff, 0x00ff00, 0xff0000}},
    {"30-bit", {0x3ff00000, 0x000ffc00, 0x000003ff}},
    {"30-bit BGR", {0x000003ff, 0x000ffc00, 0x3ff00000}},
    {"16-bit 5-6-5", {0xf800, 0x07e0, 0x001f}},
    {"15-bit 5-5-5", {0x7c00, 0x03e0, 0x001f}},
    {"8-bit 3-3-2", {0x07, 0x38, 0xc0}},
};

std::uint32_t level_under(std::uint32_t pixel, std::uint32_t mask) {
    // Needs a nonzero mask, since a zero one would shift by the full 32 bits. Under the 5-6-5
    // green mask 0x07e0, the pixel 0x0400 moves down five bits to level 32.
    return (pixel & mask) >> std::countr_zero(mask);
}

// Whether `level` is the mask's level nearest to the 8-bit `value`, the
// mask's levels spread evenly from 0 to 255.
bool nearest(std::uint32_t level, int value, std::uint32_t mask) {
    const long top = static_cast<long>(mask >> std::countr_zero(mask));
    // Scaled by 255 to stay in whole numbers, this asks for an error of at most half a level. For
    // value 128 and top level 31, level 16 gives 2 * |4080 - 3968| = 224 and passes; level 15
    // gives 286 and fails. A tie cannot occur, as 255 is odd.
    return 2 * std::labs(static_cast<long>(level) * 255 - value * top) <= 255;
}

TEST(ChannelMasks, EveryChannelTakesItsNearestLevelAndStaysInsideItsMask) {
    for (const Layout& layout : layouts) {
        const ChannelMasks& m = layout.masks;
        const PixelValues values(m);
        for (int v = 0; v < 256; ++v) {
            const auto c = static_cast<std::uint8_t>(v);
            const struct {
                Rgb colour;
                std::uint32_t lit;
            } cases[] = {{{c, 0, 0}, m.red}, {{0, c, 0}, m.green}, {{0, 0, c}, m.blue}};
            for (const auto& one : cases) {
                const std::uint32_t pixel = values(one.colour);
                // The other two channels are zero, so a bit outside this mask has spilled over.
                EXPECT_EQ(pixel & ~one.lit, 0u) << layout.name << ", value " << v;
                EXPECT_TRUE(nearest(level_under(pixel, one.lit), v, one.lit))
                    << layout.name << ", value " << v << " became level "
                    << level_under(pixel, one.lit);
            }
        }
    }
}

TEST(ChannelMasks, ChannelsOfEightBitsOrMoreReadBackExactly) {
    for (const Layout& layout : layouts) {
        const ChannelMasks& m = layout.masks;
        // Checking red is enough for these layouts: where it has eight bits, green and blue do
        // too. Without the skip, the shift below would be negative.
        if (std::popcount(m.red) < 8) continue;
        const PixelValues values(m);
        for (int v = 0; v < 256; ++v) {
            // Red rises while green falls and blue climbs at half the pace, so swapped channels
            // show up.
            const Rgb colour{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                             static_cast<std::uint8_t>(v / 2)};
            const std::uint32_t pixel = values(colour);
            const auto read = [&](std::uint32_t mask) {
                // Keeps the top eight bits: in a ten-bit channel 128 becomes level 514, and 514 >>
                // 2 is 128 again.
                return level_under(pixel, mask) >> (std::popcount(mask) - 8);
            };
            EXPECT_EQ((Rgb{static_cast<std::uint8_t>(read(m.red)),
                           static_cast<std::uint8_t>(read(m.green)),
                           static_cast<std::uint8_t>(read(m.blue))}),
                      colour)
                << layout.name << ", value " << v;
        }
    }
}

TEST(ChannelMasks, BlackAndWhiteAreTheEndsOfEveryMask) {
    for (const Layout& layout : layouts) {
        const ChannelMasks& m = layout.masks;
        EXPECT_EQ(PixelValues(m)({0, 0, 0}), 0u) << layout.name;
        // White must fill the masks and nothing more: 5-5-5 gives 0x7fff, with the sixteenth bit
        // clear.
        EXPECT_EQ(PixelValues(m)({255, 255, 255}), m.red | m.green | m.blue) << layout.name;
    }
}

}  // namespace
}  // namespace ruler
