// What only sway shows of both rulers as layer surfaces, beyond the window
// scenarios the sway driver runs: the compositor gone, and an output of
// scale 2.
#include <gtest/gtest.h>

#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/sway/ruler_on_sway.h"
#include "tests/window/driver/wait.h"

namespace ruler::sway_tests {
namespace {

class OnSway : public ::testing::TestWithParam<const Program*> {
protected:
    RulerOnSway ruler{*GetParam()};
};

TEST_P(OnSway, TheCompositorGoneEndsWithOneLineAndExitCodeOne) {
    ASSERT_TRUE(ruler.shows_face());
    ruler.session.kill_compositor();
    EXPECT_TRUE(exits_with(ruler.process, 1));
    const std::string said = ruler.process.error_output();
    EXPECT_EQ(said.find(std::string(GetParam()->name) + ": lost the Wayland compositor"), 0u)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

class OnScaledSway : public ::testing::TestWithParam<const Program*> {
protected:
    RulerOnSway ruler{*GetParam(), {{800, 600}, 2}};
};

// Each ruler pixel a 2 x 2 block of its colour, and a nudge one logical pixel.
TEST_P(OnScaledSway, EveryPixelIsATwoByTwoBlockAndANudgeOneLogicalPixel) {
    EXPECT_TRUE(ruler.shows_face());
    ruler.click_button(RulerButton::nudge_right);
    ruler.at.x += 1;
    EXPECT_TRUE(ruler.shows_face()) << "nudged";
}

const auto both_programs = ::testing::Values(&spanbar_program(), &dropbar_program());
INSTANTIATE_TEST_SUITE_P(Sway, OnSway, both_programs, program_name);
INSTANTIATE_TEST_SUITE_P(Sway, OnScaledSway, both_programs, program_name);

}  // namespace
}  // namespace ruler::sway_tests
