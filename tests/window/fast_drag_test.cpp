// A fast drag under a window manager: press, two motions 2 ms apart, release.
// The second motion may reach the ruler after it handed the drag over and
// before the manager grabbed the pointer, so the manager never sees it; the
// ruler still ends where the pointer was released.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

TEST(FastDragWithWindowManager, EndsWhereThePointerWasReleasedEveryTime) {
    const auto ruler = x11_with_window_manager().start({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    // There and back, so that the ruler stays well on the screen.
    const Point strokes[] = {{37, 23}, {-37, -23}};
    for (int drag = 0; drag < 50; ++drag) {
        const Point stroke = strokes[drag % 2];
        const Point start = ruler->position();
        const Point from = ruler->on_screen({60, 10});
        ruler->move_to(from);
        ruler->press();
        ruler->move_to(plus(from, {stroke.x / 3, stroke.y / 3}));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ruler->move_to(plus(from, stroke));
        ruler->release();
        ASSERT_TRUE(ruler->stands_at(plus(start, stroke))) << "drag " << drag;
    }
    EXPECT_TRUE(ruler->shows(*mirror));
}

}  // namespace
}  // namespace ruler::window_tests
