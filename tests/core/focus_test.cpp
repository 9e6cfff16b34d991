// The rule that every command ends with its button enabled and without the focus.
#include <gtest/gtest.h>

#include "tests/core/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Point;
using ruler::testing::RunningSpanbar;

// Inheriting from the running ruler gives each test a fresh one and lets it use form, click and
// centre_of without naming an object.
class FocusTest : public ::testing::Test, protected RunningSpanbar {};

TEST_F(FocusTest, EveryCommandButQuitEndsEnabledAndUnfocused) {
    // Number 6 is left out because it is the quit button.
    for (int number : {1, 2, 3, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(number);
        ruler::TBitBtn& button = form->button(RulerButton{number});
        for (int press = 0; press < 2; ++press) {  // a double click too
            const Point p = centre_of(button);     // the switches move their buttons
            form->mouse_down(p);
            EXPECT_EQ(form->focused_control(), &button);
            form->mouse_up(p);
            EXPECT_TRUE(button.Enabled());
            EXPECT_TRUE(button.window_enabled());
            EXPECT_EQ(form->focused_control(), nullptr);
            EXPECT_EQ(form->current_control(), nullptr);
        }
    }
}

// Disabling a focused button makes it lose the focus, which runs its exit handler halfway through:
// Enabled() is already false there, while window_enabled() is still true. The handler is wrapped
// to look at that moment and must still call the original one, as that holds the rule under test.
TEST_F(FocusTest, ExitRuleRunsInsideTheDisablingSoTheWindowIsNeverDisabled) {
    ruler::TBitBtn& button = *form->BitBtn1;
    std::vector<bool> window_enabled_seen;
    auto original_exit = button.OnExit;
    button.OnExit = [&] {
        window_enabled_seen.push_back(button.window_enabled());
        EXPECT_FALSE(button.Enabled());
        original_exit();
    };
    click(RulerButton::nudge_left);
    EXPECT_EQ(window_enabled_seen, (std::vector<bool>{true}));
    EXPECT_TRUE(button.window_enabled());
}

// The exit runs on the press, not on the release, and exactly once; the focus has moved to the
// second button by the time mouse_down returns.
TEST_F(FocusTest, PressingAnotherButtonRunsTheExitOfTheFocusedOne) {
    ruler::TBitBtn& first = *form->BitBtn1;
    ruler::TBitBtn& second = *form->BitBtn2;
    int exits = 0;
    first.OnExit = [&] { ++exits; };
    form->mouse_down(centre_of(first));
    form->mouse_up({0, 0});  // released off the button: no command, focus kept
    EXPECT_EQ(form->focused_control(), &first);
    form->mouse_down(centre_of(second));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form->focused_control(), &second);
}

// Two things are tracked: the control that has the focus now and the current one, which is
// remembered. Deactivation clears only the first, so activation can give the focus back without an
// exit having run in between.
TEST_F(FocusTest, LeavingForAnotherProgramRunsNoExitRule) {
    ruler::TBitBtn& button = *form->BitBtn3;
    int exits = 0;
    button.OnExit = [&] { ++exits; };
    form->mouse_down(centre_of(button));
    form->mouse_up({0, 0});
    form->deactivated();
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(form->focused_control(), nullptr);
    form->activated();  // the current control gets the focus back
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(form->focused_control(), &button);
}

TEST_F(FocusTest, ActivationWithoutCurrentControlFocusesTheWindow) {
    form->deactivated();
    form->activated();
    EXPECT_TRUE(form->Active());
    EXPECT_EQ(form->focused_control(), nullptr);
    EXPECT_EQ(form->current_control(), nullptr);
}

// With the window inactive, the end of the command cannot bring the button back. Until the next
// activation a hit test at its centre reports the face, as if no button were there.
TEST_F(FocusTest, CommandEndingWhileInactiveLeavesButtonDisabledUntilActivation) {
    ruler::TBitBtn& button = *form->BitBtn2;
    form->mouse_down(centre_of(button));
    form->deactivated();   // another program takes over mid-press
    form->BitBtn2Click();  // the command still completes
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(button.window_enabled());
    EXPECT_EQ(form->WMNCHitTest(centre_of(button)), ruler::HitArea::face);
    form->activated();
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(button.window_enabled());
    EXPECT_EQ(form->focused_control(), nullptr);
}

TEST_F(FocusTest, PressOnInactiveWindowActivatesItFirst) {
    form->deactivated();
    // The start is read after the deactivation, so the single pixel of movement comes from the
    // click alone: the press that activates the window also counts as a press on the button.
    const Point start = position();
    click(RulerButton::nudge_right);
    EXPECT_TRUE(form->Active());
    EXPECT_EQ(position(), (Point{start.x + 1, start.y}));
    EXPECT_TRUE(form->BitBtn2->Enabled());
}

}  // namespace
