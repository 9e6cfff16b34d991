// Which visual a ruler draws on, from what screens of every depth offer.
#include <gtest/gtest.h>

// After gtest: X's macros would break its names.
#include "ruler/x11/visual_choice.h"

namespace ruler::x11 {
namespace {

constexpr ChannelMasks rgb_888{0xff0000, 0xff00, 0xff};
constexpr ChannelMasks rgb_565{0xf800, 0x7e0, 0x1f};
constexpr ChannelMasks rgb_101010{0x3ff00000, 0xffc00, 0x3ff};
// The masks take bits 0 to 2, 3 to 5 and 6 to 7, filling an 8-bit pixel without overlap and with
// the first channel lowest, the reverse of the layouts above.
constexpr ChannelMasks bgr_332{0x7, 0x38, 0xc0};

// Colour-mapped and grey visuals are offered with empty masks, since their pixels are indexes and
// not packed channels.
constexpr VisualOffer offer(int visual_class, int depth, ChannelMasks masks,
                            bool is_default = false) {
    return {visual_class, depth, masks, is_default};
}

// The expected value is an index into offers, so reordering a case's offers changes it; nullopt
// means that none will do.
struct Case {
    const char* name;
    std::vector<VisualOffer> offers;
    std::optional<std::size_t> expected;
};

// TrueColor goes before DirectColor even when shallower: 16-bit TrueColor at index 2 beats 24-bit
// DirectColor at index 1. Among TrueColor visuals depth decides, so 24 wins over 16 and 8. Being
// the default does not rescue an unusable visual: depth 32 with 24 mask bits leaves eight for
// alpha and is refused, as are masks 0xff00 and 0x0ff0, which share 0x0f00.
TEST(VisualChoice, TakesAnyTrueOrDirectColourVisualAndPrefersTheDefault) {
    const Case cases[] = {
        {"24-bit default", {offer(TrueColor, 24, rgb_888, true)}, 0},
        {"16-bit default before a 32-bit visual with alpha",
         {offer(TrueColor, 32, rgb_888), offer(TrueColor, 16, rgb_565, true)},
         1},
        {"30-bit default",
         {offer(DirectColor, 30, rgb_101010), offer(TrueColor, 30, rgb_101010, true)},
         1},
        {"8-bit screen with a colour-mapped default",
         {offer(PseudoColor, 8, {}, true), offer(DirectColor, 8, bgr_332),
          offer(TrueColor, 8, bgr_332), offer(StaticGray, 8, {})},
         2},
        {"TrueColor before a deeper DirectColor",
         {offer(PseudoColor, 8, {}, true), offer(DirectColor, 24, rgb_888),
          offer(TrueColor, 16, rgb_565)},
         2},
        {"the deepest TrueColor",
         {offer(PseudoColor, 8, {}, true), offer(TrueColor, 16, rgb_565),
          offer(TrueColor, 24, rgb_888), offer(TrueColor, 8, bgr_332)},
         2},
        {"DirectColor when nothing else",
         {offer(PseudoColor, 8, {}, true), offer(DirectColor, 24, rgb_888)},
         1},
        {"only colour maps and grey",
         {offer(PseudoColor, 8, {}, true), offer(StaticGray, 1, {})},
         std::nullopt},
        {"only alpha visuals", {offer(TrueColor, 32, rgb_888, true)}, std::nullopt},
        {"overlapping masks", {offer(TrueColor, 16, {0xff00, 0x0ff0, 0x000f}, true)}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(choose_visual(c.offers), c.expected) << c.name;
}

}  // namespace
}  // namespace ruler::x11
