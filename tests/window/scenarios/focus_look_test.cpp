// The keyboard focus as the face shows it: a button pressed and released off
// it keeps the focus, framed while the ruler holds the keyboard. Another
// program's window taking the keyboard takes the frame away; a press on the
// ruler brings it back.
#include <gtest/gtest.h>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using FocusLook = Scenario;

TEST_P(FocusLook, FramesTheFocusedButtonOnlyWhileTheRulerHoldsTheKeyboard) {
    ASSERT_TRUE(ruler->shows(*mirror));
    // Kept on top, it shows over the other window wherever that lies.
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    const Point on_nudge = centre_of(mirror->button(RulerButton::nudge_down));
    // Well off the ruler, across its narrow side.
    const Point off =
        &program() == &spanbar_program() ? Point{on_nudge.x, 200} : Point{200, on_nudge.y};
    const auto press_and_leave = [&] {
        ruler->move_to(ruler->on_screen(on_nudge));
        ruler->press();
        mirror->mouse_down(on_nudge);
        ruler->move_to(ruler->on_screen(off));
        ruler->release();
        mirror->mouse_up(off);
    };
    press_and_leave();
    const Bitmap active = mirror->compose(ruler->colors());
    EXPECT_TRUE(ruler->shows(*mirror)) << "holding the keyboard";

    const Rect start = ruler->bounds();
    const auto other = ruler->open_other_window(
        Rect::at({start.left, start.bottom + 20}, {100, 50}), Rgb{0, 90, 200});
    other->bring_to_front();
    mirror->deactivated();
    ASSERT_NE(mirror->compose(ruler->colors()), active) << "the focus draws nothing";
    EXPECT_TRUE(ruler->shows(*mirror)) << "another window holds the keyboard";

    press_and_leave();
    EXPECT_TRUE(ruler->shows(*mirror)) << "holding the keyboard again";
    EXPECT_EQ(ruler->bounds(), start);
}

// No driver of the sway tests can.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FocusLook);
INSTANTIATE_TEST_SUITE_P(Scenario, FocusLook,
                         ::testing::ValuesIn(rows({Ability::clicks, Ability::other_windows,
                                                   Ability::keyboard_focus})),
                         row_name);

}  // namespace
}  // namespace ruler::window_tests
