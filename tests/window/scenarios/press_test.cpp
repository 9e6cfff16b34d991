// A button press as a hand makes it: held down, the button looks pressed and
// its command waits for the release; moved off before the release, it runs
// nothing.
#include <gtest/gtest.h>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using ButtonPresses = Scenario;

TEST_P(ButtonPresses, HeldDownLooksPressedAndRunsItsCommandOnRelease) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point on_switch = centre_of(mirror->button(RulerButton::length));
    const Bitmap up = mirror->compose(ruler->colors());
    ruler->move_to(ruler->on_screen(on_switch));
    ruler->press();
    mirror->activated();
    mirror->mouse_down(on_switch);
    ASSERT_NE(mirror->compose(ruler->colors()), up);
    EXPECT_TRUE(ruler->shows(*mirror)) << "held down";
    ruler->release();
    mirror->mouse_up(on_switch);
    const Size lengthened = &program() == &spanbar_program() ? Size{745, 51} : Size{51, 579};
    ASSERT_EQ((Size{mirror->Width(), mirror->Height()}), lengthened);
    EXPECT_TRUE(ruler->shows(*mirror)) << "released";
}

TEST_P(ButtonPresses, MovedOffBeforeTheReleaseRunsNoCommand) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point start = ruler->position();
    const Size size{mirror->Width(), mirror->Height()};
    const Point on_switch = centre_of(mirror->button(RulerButton::length));
    // Well off the ruler, across its narrow side.
    const Point off =
        &program() == &spanbar_program() ? Point{on_switch.x, 200} : Point{200, on_switch.y};
    ruler->move_to(ruler->on_screen(on_switch));
    ruler->press();
    // Dropbar's switch shows the press: its glyph moves at the first use.
    mirror->activated();
    mirror->mouse_down(on_switch);
    // Seen held down first, so that the press is handled before the move
    // off, as a hand's would be.
    EXPECT_TRUE(ruler->shows(*mirror)) << "held down";
    ruler->move_to(ruler->on_screen(off));
    ruler->release();
    mirror->mouse_move(off);
    mirror->mouse_up(off);
    // Input is taken in order: once this nudge shows, the release was handled.
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at({start.x + 1, start.y}));
    EXPECT_EQ((Size{ruler->bounds().width(), ruler->bounds().height()}), size);
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, ButtonPresses,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks})), row_name);

}  // namespace
}  // namespace ruler::window_tests
