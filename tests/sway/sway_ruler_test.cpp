// What only sway shows of both rulers as layer surfaces, beyond the window
// scenarios the sway driver runs: the compositor gone, and an output of
// scale 2.
#include <gtest/gtest.h>

#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/sway/sway_driver.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

class OnSway : public ::testing::TestWithParam<const Program*> {
protected:
    std::unique_ptr<SwayRuler> ruler = headless_sway().start_own({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(OnSway, TheCompositorGoneEndsWithOneLineAndExitCodeOne) {
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->session().kill_compositor();
    EXPECT_TRUE(ruler->exits_with(1));
    const std::string said = ruler->error_output();
    EXPECT_EQ(said.find(std::string(GetParam()->name) + ": lost the Wayland compositor"), 0u)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// Each ruler pixel a 2 x 2 block of its colour, and a nudge one logical pixel.
class OnScaledSway : public ::testing::TestWithParam<const Program*> {};

TEST_P(OnScaledSway, EveryPixelIsATwoByTwoBlockAndANudgeOneLogicalPixel) {
    const auto ruler = SwayDriver({{800, 600}, 2}).start_own({*GetParam()});
    const auto mirror = GetParam()->mirror();
    ASSERT_TRUE(ruler->stands_centred());
    Point at = ruler->position();
    EXPECT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::nudge_right);
    at.x += 1;
    EXPECT_TRUE(ruler->shows_at(*mirror, at)) << "nudged";
}

const auto both_programs = ::testing::Values(&spanbar_program(), &dropbar_program());
INSTANTIATE_TEST_SUITE_P(Sway, OnSway, both_programs, program_name);
INSTANTIATE_TEST_SUITE_P(Sway, OnScaledSway, both_programs, program_name);

}  // namespace
}  // namespace ruler::window_tests
