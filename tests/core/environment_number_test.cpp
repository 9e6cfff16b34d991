// Numbers from the environment: hostile values give the default or the
// largest sensible one, never an overflow (run under the sanitizers too).
#include "ruler/environment_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace ruler {
namespace {

// The limits are not treated alike: a number above 256 becomes 256, however many digits it has,
// while one below 1 counts as no number at all. A single stray character, even a leading space,
// rejects the whole text.
TEST(EnvironmentNumber, OnlyWholeNumbersWithinSenseClampedFromAbove) {
    struct Case {
        const char* text;
        std::optional<int> read;
    };
    const Case cases[] = {
        {"24", 24},
        {"1", 1},
        {"256", 256},
        {"257", 256},
        {"1073741824", 256},
        {"99999999999", 256},
        {"99999999999999999999999999999999", 256},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"-99999999999", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
        {"abc", std::nullopt},
        {"24px", std::nullopt},
        {" 24", std::nullopt},
        {"2.5", std::nullopt},
        {"0x20", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(environment_number(c.text, 1, 256), c.read) << (c.text ? c.text : "(unset)");
    }
}

// Both factors are bounded before they are multiplied. "1073741824" at scale 2 gives 256 x 2 =
// 512, and a scale of INT_MAX counts as 16, which gives 24 x 16 = 384. An unusable size falls back
// to 24, and scale 0 works like 1.
TEST(CursorPixelSize, TheThemeSizeAtTheScaleWhateverTheEnvironmentSays) {
    struct Case {
        const char* xcursor_size;
        int scale;
        int pixels;
    };
    const Case cases[] = {
        {nullptr, 1, 24},        {"32", 2, 64}, {"48", 1, 48},   {"1073741824", 2, 512},
        {"99999999999", 3, 768}, {"-1", 2, 48}, {"huge", 1, 24}, {"24", INT_MAX, 24 * 16},
        {"24", 0, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cursor_pixel_size(c.xcursor_size, c.scale), c.pixels)
            << (c.xcursor_size ? c.xcursor_size : "(unset)") << " at scale " << c.scale;
    }
}

}  // namespace
}  // namespace ruler
