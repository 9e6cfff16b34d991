// A face drag on a seat that tells no relative motion follows the pointer's
// place on the surface, counted from where the compositor had the surface when
// it told it: motions that reach the ruler while its moves are still on their
// way take it no further than the pointer went.
#include <gtest/gtest.h>

#include "tests/compositor/compositor_driver.h"

namespace ruler::window_tests {
namespace {

TEST(AbsolutePointerDrag, CountsEachMotionFromWhereTheCompositorHadTheSurface) {
    const auto ruler = absolute_pointer_compositor().start_own({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    wayland_driver::TestCompositor& compositor = ruler->compositor();
    const Point start = ruler->position();
    const Point grip{60, 10};
    ASSERT_EQ(mirror->WMNCHitTest(grip), HitArea::face);
    compositor.point_at(grip);
    compositor.press(true);
    // Sent at once, unserved: the compositor takes none of the moves they
    // cause, so each is on the surface where it stood at the press.
    const Point motions[] = {{70, 15}, {85, 25}, {100, 40}, {130, 60}};
    for (const Point motion : motions) compositor.point_at(motion);
    const Point last = motions[std::size(motions) - 1];
    const Point end{start.x + last.x - grip.x, start.y + last.y - grip.y};
    EXPECT_TRUE(compositor.serve_until([&] {
        return !compositor.layer_commits().empty() &&
               compositor.layer_commits().back().margin == end;
    })) << "the ruler stands at "
        << ruler->position().x << "," << ruler->position().y;
    compositor.press(false);
    EXPECT_TRUE(ruler->shows_at(*mirror, end));
}

}  // namespace
}  // namespace ruler::window_tests
