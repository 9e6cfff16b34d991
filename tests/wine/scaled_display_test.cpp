// Both Windows rulers on a display set to 144 and 192 dots per inch, each in
// a Wine prefix of its own: the system reports the setting to the ruler's
// window, which stays unscaled, so the face is drawn one to one in device
// pixels at its exact size, centred on the whole screen, and a nudge moves it
// by one device pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "tests/wine/wine_driver.h"

namespace ruler::window_tests {
namespace {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

class ScaledDisplay : public ::testing::TestWithParam<std::tuple<const Program*, int>> {
protected:
    const Program& program = *std::get<0>(GetParam());
    int dpi = std::get<1>(GetParam());
    WineDriver driver{{"Wine64At" + std::to_string(dpi) + "Dpi", false, WINE64, WINDOWS_BUILD,
                       std::string(SCALED_PREFIXES) + "/" + std::to_string(dpi)}};
    std::unique_ptr<WineRuler> ruler = driver.start_wine({program});
    std::unique_ptr<TRulerForm> mirror = program.mirror();
};

TEST_P(ScaledDisplay, FaceStaysOneToOneInDevicePixelsThroughNudgesAndSwitches) {
    auto facts = ruler->facts();
    EXPECT_EQ(facts["dpi"], std::to_string(dpi)) << "the setting did not reach the ruler";
    // 2: aware of each monitor's scale, so the system never stretches the window.
    EXPECT_EQ(facts["dpi_awareness"], "2");
    EXPECT_TRUE(ruler->stands_centred());
    ASSERT_TRUE(ruler->shows(*mirror));

    const Point by[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const RulerButton nudges[] = {RulerButton::nudge_left, RulerButton::nudge_right,
                                  RulerButton::nudge_up, RulerButton::nudge_down};
    Point expected = ruler->position();
    for (int i = 0; i < 4; ++i) {
        ruler->click_button(*mirror, nudges[i]);
        expected = expected + by[i];
        EXPECT_TRUE(ruler->stands_at(expected)) << "BitBtn" << static_cast<int>(nudges[i]);
    }
    // The mirror's sizes are device pixels: the window must take them as they are.
    for (const RulerButton layout_switch : {RulerButton::length, RulerButton::scale}) {
        ruler->click_button(*mirror, layout_switch);
        EXPECT_TRUE(ruler->shows(*mirror)) << "after BitBtn" << static_cast<int>(layout_switch);
        EXPECT_EQ(ruler->position(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Wine, ScaledDisplay,
                         ::testing::Combine(::testing::Values(&spanbar_program(),
                                                              &dropbar_program()),
                                            ::testing::Values(144, 192)),
                         [](const auto& param_info) {
                             return std::string(std::get<0>(param_info.param)->name) + "At" +
                                    std::to_string(std::get<1>(param_info.param)) + "Dpi";
                         });

}  // namespace
}  // namespace ruler::window_tests
