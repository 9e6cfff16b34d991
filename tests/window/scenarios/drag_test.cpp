// Drags from the face: glided as a hand moves, or in one motion as remote
// desktops and scripted input send them. The ruler ends where the pointer was
// released, and a nudge starts from there.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// A face point away from every button, and its like across the vertical ruler.
Point grip_on(const Program& program, Point along) {
    return &program == &spanbar_program() ? along : Point{along.y, along.x};
}

using GlidedDrag = Scenario;

TEST_P(GlidedDrag, MovesByThePointersDistanceAndNudgesStartThere) {
    struct Case {
        Point grip;
        Point by;
    };
    const Case cases[] = {{{60, 10}, {93, -141}}, {{20, 8}, {37, 53}}};
    ASSERT_TRUE(ruler->shows(*mirror));
    for (const Case& c : cases) {
        const Point grip = grip_on(program(), c.grip);
        ASSERT_EQ(mirror->WMNCHitTest(grip), HitArea::face);
        const Point start = ruler->position();
        const Point from = ruler->on_screen(grip);
        ruler->drag(from, plus(from, c.by));
        EXPECT_TRUE(ruler->stands_at(plus(start, c.by)))
            << "dragged by " << c.by.x << "," << c.by.y;
        ruler->click_button(*mirror, RulerButton::nudge_right);
        EXPECT_TRUE(ruler->stands_at(plus(start, {c.by.x + 1, c.by.y})))
            << "nudged after a drag by " << c.by.x << "," << c.by.y;
    }
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, GlidedDrag,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks})), row_name);

using OneMotionDrag = Scenario;

TEST_P(OneMotionDrag, EndsWhereThePointerWasReleasedAndNudgesStartThere) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point grip = grip_on(program(), {60, 10});
    ASSERT_EQ(mirror->WMNCHitTest(grip), HitArea::face);
    const Point offsets[] = {{93, -141}, {-200, 0}, {0, 250}, {1, 1}};
    for (const Point offset : offsets) {
        const Point start = ruler->position();
        const Point from = ruler->on_screen(grip);
        ruler->move_to(from);
        ruler->press();
        ruler->move_to(plus(from, offset));
        ruler->release();
        ASSERT_TRUE(ruler->stands_at(plus(start, offset)))
            << "dragged by " << offset.x << "," << offset.y;
        ruler->click_button(*mirror, RulerButton::nudge_right);
        ASSERT_TRUE(ruler->stands_at(plus(start, {offset.x + 1, offset.y})))
            << "nudged after a drag by " << offset.x << "," << offset.y;
    }
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, OneMotionDrag,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks,
                                                   Ability::one_motion_drags})),
                         row_name);

using HoverAfterDrag = Scenario;

// Some desktops move the window for the ruler and tell it late that the move
// ended: the pointer passing over it afterwards with no button held leaves it
// where the drag put it, and a click then lands where it is aimed.
TEST_P(HoverAfterDrag, LeavesTheRulerWhereTheDragEnded) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point grip = grip_on(program(), {60, 10});
    ASSERT_EQ(mirror->WMNCHitTest(grip), HitArea::face);
    const Point start = ruler->position();
    const Point by{93, 57};
    const Point from = ruler->on_screen(grip);
    ruler->drag(from, plus(from, by));
    const Point dropped = plus(start, by);
    ASSERT_TRUE(ruler->stands_at(dropped));
    // Away, then back across the face from beyond its far corner.
    const Rect bounds = ruler->bounds();
    const Point hover[] = {{bounds.right + 40, bounds.bottom + 40},
                           {bounds.right - 5, bounds.bottom - 5},
                           ruler->on_screen(grip_on(program(), {120, 12})),
                           ruler->on_screen(grip),
                           {bounds.left - 30, bounds.top - 30}};
    for (const Point at : hover) ruler->move_to(at);
    EXPECT_TRUE(ruler->stands_at(dropped));
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at(plus(dropped, {1, 0}))) << "a click after the hover";
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, HoverAfterDrag,
                         ::testing::ValuesIn(rows({Ability::moves, Ability::clicks})), row_name);

}  // namespace
}  // namespace ruler::window_tests
