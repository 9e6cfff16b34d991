// The length and scale switches: every layout state shows its composed face
// at its size, with the window's left and top kept.
#include <gtest/gtest.h>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using Layout = Scenario;

TEST_P(Layout, EveryStateShowsItsComposedFaceWithLeftAndTopKept) {
    if (&program() == &spanbar_program()) {
        // Each size is the window's width and height after that row's click, and the clicks build
        // on one another, so the order of the rows matters.
        expect_layout_steps(*ruler, *mirror,
                            {
                                {RulerButton::length, {745, 51}},  // lengthened numbered scale
                                {RulerButton::scale, {800, 59}},   // lengthened pixel scale
                                {RulerButton::length, {500, 59}},  // short pixel scale
                                {RulerButton::scale, {579, 51}},   // back to the start
                            });
    } else {
        // The upright ruler goes through the same four switches with its long side as the height:
        // 331 grows to 579, the other scale makes it 600, then it shortens to 400 and returns to
        // 331.
        expect_layout_steps(*ruler, *mirror,
                            {{RulerButton::length, {51, 579}},
                             {RulerButton::scale, {59, 600}},
                             {RulerButton::length, {59, 400}},
                             {RulerButton::scale, {51, 331}}});
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, Layout,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks})), row_name);

using DropbarLengthSwitch = Scenario;

TEST_P(DropbarLengthSwitch, GlyphStandsOnePixelFurtherLeftAfterItsFirstUse) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const TBitBtn& length_switch = mirror->button(RulerButton::length);
    // Position and size are read anew at each call, so both captures cover the button where the
    // mirror has it at that moment.
    const auto button_on_screen = [&] {
        return ruler->screen(Rect::at(ruler->on_screen({length_switch.Left(), length_switch.Top()}),
                                      {length_switch.Width(), length_switch.Height()}));
    };
    const Bitmap before = button_on_screen();
    ruler->click_button(*mirror, RulerButton::length);
    // Short again: the button stands where it stood.
    ruler->click_button(*mirror, RulerButton::length);
    // The face has to match the mirror again before the second capture, or the pixels could come
    // from the lengthened state.
    ASSERT_TRUE(ruler->shows(*mirror));
    const Bitmap after = button_on_screen();
    ASSERT_EQ(after.size(), before.size());
    int moved_pixels = 0;
    for (int y = 0; y < before.height(); ++y) {
        // The last column has no right neighbour to compare with, so it is left out. Elsewhere
        // column 4 afterwards must equal column 5 from before.
        for (int x = 0; x + 1 < before.width(); ++x) {
            EXPECT_EQ(after.pixel(x, y), before.pixel(x + 1, y)) << x << ", " << y;
            // Only a pixel that differs from its right neighbour can reveal a shift; a button of
            // one flat colour would pass every comparison above without moving.
            if (before.pixel(x, y) != before.pixel(x + 1, y)) ++moved_pixels;
        }
    }
    EXPECT_GT(moved_pixels, 0) << "the glyph must show for a shift to be seen";
}

INSTANTIATE_TEST_SUITE_P(Scenario, DropbarLengthSwitch,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks},
                                                  {&dropbar_program()})),
                         row_name);

}  // namespace
}  // namespace ruler::window_tests
