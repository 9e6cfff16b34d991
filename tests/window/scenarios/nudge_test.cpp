// The arrow buttons: one pixel per click and two per double click, each way,
// the size and face kept.
#include <gtest/gtest.h>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using Nudges = Scenario;

TEST_P(Nudges, MoveOnePixelPerClickAndTwoPerDoubleClick) {
    struct Nudge {
        RulerButton button;
        // Screen coordinates grow downwards, so up is a negative y.
        Point step;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}},
                            {RulerButton::nudge_down, {0, 1}}};
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect start = ruler->bounds();
    // The expected place is carried on from click to click and not read back from the window, so a
    // pixel lost or gained early fails the later checks too.
    Point expected = ruler->position();
    for (const Nudge& nudge : nudges) {
        ruler->click_button(*mirror, nudge.button);
        expected = {expected.x + nudge.step.x, expected.y + nudge.step.y};
        EXPECT_TRUE(ruler->stands_at(expected))
            << "click on BitBtn" << static_cast<int>(nudge.button);
        ruler->double_click_button(*mirror, nudge.button);
        // Each button adds three steps in all: left takes x from 0 to -1 and then -3, and right
        // brings it through -2 back to 0.
        expected = {expected.x + 2 * nudge.step.x, expected.y + 2 * nudge.step.y};
        EXPECT_TRUE(ruler->stands_at(expected))
            << "double click on BitBtn" << static_cast<int>(nudge.button);
    }
    // Opposite buttons cancel out, so the ruler ends where it started, with the size it had before
    // the first click.
    EXPECT_EQ(ruler->bounds(), Rect::at(expected, {start.width(), start.height()}));
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, Nudges,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks})), row_name);

}  // namespace
}  // namespace ruler::window_tests
