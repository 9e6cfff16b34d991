// Both Windows rulers on a display set to 144 and 192 dots per inch, each in
// a Wine prefix of its own: the system reports the setting to the ruler's
// window, which stays unscaled, so the face is drawn one to one in device
// pixels at its exact size, centred on the whole screen, and a nudge moves it
// by one device pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/window_test_support.h"
#include "tests/wine/ruler_in_prefix.h"

namespace ruler::wine_tests {
namespace {

using window_tests::Mirror;

std::unique_ptr<TRulerForm> mirror_of(const std::string& program) {
    if (program == "Spanbar") return std::make_unique<Mirror<spanbar::TForm1>>();
    return std::make_unique<Mirror<dropbar::TForm1>>();
}

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

class ScaledDisplay : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    std::string program = std::get<0>(GetParam());
    int dpi = std::get<1>(GetParam());
    RulerInPrefix ruler{{std::string(SCALED_PREFIXES) + "/" + std::to_string(dpi), program,
                         built_program(program + ".exe")}};
    std::unique_ptr<TRulerForm> mirror = mirror_of(program);
};

TEST_P(ScaledDisplay, FaceStaysOneToOneInDevicePixelsThroughNudgesAndSwitches) {
    auto facts = ruler.facts();
    EXPECT_EQ(facts["dpi"], std::to_string(dpi)) << "the setting did not reach the ruler";
    // 2: aware of each monitor's scale, so the system never stretches the window.
    EXPECT_EQ(facts["dpi_awareness"], "2");
    EXPECT_TRUE(ruler.stands_centred());
    ASSERT_TRUE(ruler.shows(*mirror));

    const Point by[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const RulerButton nudges[] = {RulerButton::nudge_left, RulerButton::nudge_right,
                                  RulerButton::nudge_up, RulerButton::nudge_down};
    Point expected = ruler.position();
    for (int i = 0; i < 4; ++i) {
        ruler.click_button(*mirror, nudges[i]);
        expected = expected + by[i];
        EXPECT_TRUE(ruler.stands_at(expected)) << "BitBtn" << static_cast<int>(nudges[i]);
    }
    // The mirror's sizes are device pixels: the window must take them as they are.
    for (const RulerButton layout_switch : {RulerButton::length, RulerButton::scale}) {
        ruler.click_button(*mirror, layout_switch);
        EXPECT_TRUE(ruler.shows(*mirror)) << "after BitBtn" << static_cast<int>(layout_switch);
        EXPECT_EQ(ruler.position(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Wine, ScaledDisplay,
                         ::testing::Combine(::testing::Values("Spanbar", "Dropbar"),
                                            ::testing::Values(144, 192)),
                         [](const auto& param_info) {
                             return std::string(std::get<0>(param_info.param)) + "At" +
                                    std::to_string(std::get<1>(param_info.param)) + "Dpi";
                         });

}  // namespace
}  // namespace ruler::wine_tests
