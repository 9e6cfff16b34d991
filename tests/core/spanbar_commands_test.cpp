// The nine commands of the horizontal ruler, driven by clicks through the form.
#include <gtest/gtest.h>

#include "tests/core/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Point;
using ruler::Size;
using ruler::testing::RunningSpanbar;

// GoogleTest builds a new fixture for each test, so every test below starts with a freshly started
// ruler and none sees another's clicks.
class SpanbarTest : public ::testing::Test, protected RunningSpanbar {};

// The size must differ after the first click, or a button that did nothing would pass as well.
TEST_F(SpanbarTest, TwoSwitchesOfOneKindRestoreEverything) {
    for (RulerButton button : {RulerButton::length, RulerButton::scale}) {
        SCOPED_TRACE(static_cast<int>(button));
        const ruler::Bitmap before = form->compose(ruler::fixed_system_colors);
        const Size size = window->size;
        click(button);
        EXPECT_NE(window->size, size);
        click(button);
        EXPECT_EQ(window->size, size);
        EXPECT_EQ(form->compose(ruler::fixed_system_colors), before);
        EXPECT_EQ(form->Expanded, 0);
        EXPECT_EQ(form->PixelScale, 0);
    }
}

struct NudgeCase {
    RulerButton button;
    Point moved_by;
};

// One window serves all four nudges, so each round sets its own start.
TEST_F(SpanbarTest, NudgesMoveOneEdgeByOnePixelWithoutBound) {
    const NudgeCase nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                                {RulerButton::nudge_right, {1, 0}},
                                {RulerButton::nudge_up, {0, -1}},
                                {RulerButton::nudge_down, {0, 1}}};
    for (const NudgeCase& nudge : nudges) {
        SCOPED_TRACE(static_cast<int>(nudge.button));
        // From the origin the new position equals the step itself. The left and up nudges must
        // then reach -1, which shows that the screen's edge does not stop them.
        window->at = {0, 0};
        const Size size = window->size;
        const std::size_t moves_before = window->moves.size();
        click(nudge.button);
        EXPECT_EQ(position(), nudge.moved_by);
        EXPECT_EQ(window->size, size);
        // One click has to reach the window as one move, not as several that add up to the right
        // place.
        EXPECT_EQ(window->moves.size(), moves_before + 1);
        EXPECT_FALSE(window->on_top);
    }
}

TEST_F(SpanbarTest, NudgeStartsFromWhereTheUserDraggedTheWindow) {
    // Only the fake window is changed here, not the form. The nudges give 300 - 1 = 299 and 200 +
    // 1 = 201 only if the form starts from the window's place and not from one it remembered.
    window->at = {300, 200};  // the platform moved it
    click(RulerButton::nudge_left);
    click(RulerButton::nudge_down);
    EXPECT_EQ(position(), (Point{299, 201}));
}

TEST_F(SpanbarTest, DoubleClickOnANudgeMovesTwoPixels) {
    const Point start = position();
    const Point p = centre_of(*form->BitBtn2);
    form->mouse_down(p);
    form->mouse_up(p);
    // The second press has to count as a full press of its own; if it were swallowed, the ruler
    // would stand at start.x + 1.
    form->mouse_down(p);  // the second press of a double click
    form->mouse_up(p);
    EXPECT_EQ(position(), (Point{start.x + 2, start.y}));
}

TEST_F(SpanbarTest, StayOnTopSwitchesBandButKeepsPlaceAndSize) {
    const Point start = position();
    const Size size = window->size;
    // The third round shows that the button goes on toggling after it has been on and off once.
    for (bool expected : {true, false, true}) {
        click(RulerButton::stay_on_top);
        EXPECT_EQ(window->on_top, expected);
        EXPECT_EQ(form->StayOnTop, expected ? 1 : 0);
        EXPECT_EQ(position(), start);
        EXPECT_EQ(window->size, size);
    }
    // The recorded calls prove one switch per click, which the final state alone would not show.
    EXPECT_EQ(window->stay_on_top_calls, (std::vector<bool>{true, false, true}));
}

TEST_F(SpanbarTest, SiblingStartOpensDropbarAndChangesNothingElse) {
    EXPECT_EQ(form->BitBtn5->Hint(), "Dropbar");
    const ruler::Bitmap before = form->compose(ruler::fixed_system_colors);
    const Point start = position();
    click(RulerButton::sibling);
    // A second click opens the sibling again; the form does not remember having started it.
    click(RulerButton::sibling);
    EXPECT_EQ(window->opened, (std::vector<std::string>{"Dropbar.exe", "Dropbar.exe"}));
    EXPECT_EQ(position(), start);
    EXPECT_EQ(form->compose(ruler::fixed_system_colors), before);
}

TEST_F(SpanbarTest, QuitClosesTheWindowOnTopOrNot) {
    click(RulerButton::stay_on_top);
    click(RulerButton::quit);
    EXPECT_TRUE(window->closed);
}

TEST_F(SpanbarTest, PressMovedOffBeforeReleaseRunsNoCommand) {
    const Point start = position();
    const ruler::TBitBtn& nudge = *form->BitBtn1;
    form->mouse_down(centre_of(nudge));
    EXPECT_TRUE(nudge.shows_pressed());
    // Five pixels left of the button's edge is outside it. The button stops showing as pressed
    // there, and the release at the same point runs nothing, yet focus stays on the button the
    // press began on.
    form->mouse_move({nudge.Left() - 5, nudge.Top()});
    EXPECT_FALSE(nudge.shows_pressed());
    form->mouse_up({nudge.Left() - 5, nudge.Top()});
    EXPECT_EQ(position(), start);
    EXPECT_EQ(form->focused_control(), &nudge);
    EXPECT_TRUE(nudge.Enabled());
}

TEST_F(SpanbarTest, FaceIsACaptionAndButtonsAreNot) {
    EXPECT_EQ(form->WMNCHitTest({0, 0}), ruler::HitArea::face);
    EXPECT_EQ(form->WMNCHitTest({100, 25}), ruler::HitArea::face);
    // Column 173 still belongs to the face, while column 174 at row 19 is already a button.
    EXPECT_EQ(form->WMNCHitTest({173, 25}), ruler::HitArea::face);
    EXPECT_EQ(form->WMNCHitTest({174, 19}), ruler::HitArea::button);
    EXPECT_EQ(form->WMNCHitTest({395, 31}), ruler::HitArea::button);
    const Point start = position();
    form->mouse_down({100, 25});  // the backend drags; the form does nothing
    form->mouse_up({100, 25});
    EXPECT_EQ(position(), start);
    // Pressing the face gives no control the focus, unlike the press on a button in the test
    // above.
    EXPECT_EQ(form->focused_control(), nullptr);
}

}  // namespace
