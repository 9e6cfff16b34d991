// What spectrwm shows of the rulers: it tiles a window of no type over the
// whole screen and then ignores its moves, yet each ruler floats at its own
// size, centred, and its arrow buttons move it a pixel at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/window/window_test_support.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

class UnderSpectrwm : public ::testing::TestWithParam<const Program*> {
protected:
    std::unique_ptr<X11Ruler> ruler = x11_under_spectrwm().start_x11({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(UnderSpectrwm, FloatsCentredAtItsOwnSizeAndNudgesOnePixel) {
    const Size own{mirror->Width(), mirror->Height()};
    ASSERT_TRUE(ruler->stands_centred());
    EXPECT_EQ(ruler->bounds(), centred_in(ruler->centring_area(), own));
    ASSERT_TRUE(ruler->shows(*mirror));
    struct Nudge {
        RulerButton button;
        Point step;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_down, {0, 1}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}}};
    Point expected = ruler->position();
    for (const Nudge& nudge : nudges) {
        ruler->click_button(*mirror, nudge.button);
        expected = {expected.x + nudge.step.x, expected.y + nudge.step.y};
        EXPECT_TRUE(ruler->stands_at(expected)) << "BitBtn" << static_cast<int>(nudge.button);
    }
    EXPECT_EQ(ruler->bounds(), Rect::at(expected, own));
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(X11, UnderSpectrwm,
                         ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace ruler::window_tests
