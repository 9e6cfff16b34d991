// Fast drags under a window manager. A motion may reach the ruler after it
// handed the drag over and before the manager grabbed the pointer, so the
// manager never sees it, and the release may come before the grab or go to
// the manager; the ruler still ends where the pointer was released.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// `motions` even steps along `stroke` from `from`.
std::vector<Point> steps(Point from, Point stroke, int motions) {
    std::vector<Point> through;
    for (int motion = 1; motion <= motions; ++motion) {
        through.push_back(plus(from, {stroke.x * motion / motions, stroke.y * motion / motions}));
    }
    return through;
}

class FastDragWithWindowManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ruler->shows(*mirror)); }
    // Fifty drags there and back, so that the ruler stays well on the screen.
    template <class Drag>
    void drag_fifty_times(Point stroke, Drag drag) {
        for (int time = 0; time < 50; ++time) {
            const Point along = time % 2 ? Point{-stroke.x, -stroke.y} : stroke;
            const Point start = ruler->position();
            drag(ruler->on_screen({60, 10}), along);
            ASSERT_TRUE(ruler->stands_at(plus(start, along))) << "drag " << time;
        }
        EXPECT_TRUE(ruler->shows(*mirror));
    }

    std::unique_ptr<X11Ruler> ruler = x11_with_window_manager().start_x11({spanbar_program()});
    std::unique_ptr<TRulerForm> mirror = spanbar_program().mirror();
};

// Press, two motions 2 ms apart, release, at a hand's pace between buttons.
TEST_F(FastDragWithWindowManager, EndsWhereThePointerWasReleasedEveryTime) {
    drag_fifty_times({37, 23}, [&](Point from, Point stroke) {
        ruler->move_to(from);
        ruler->press();
        const std::vector<Point> through = steps(from, stroke, 3);
        ruler->move_to(through[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ruler->move_to(through[2]);
        ruler->release();
    });
}

// Press, motions and release with no pause at all, as scripted input, remote
// desktops and some tablets send them: in one write, or each step on its own,
// when the manager's grab may come anywhere among them.
TEST_F(FastDragWithWindowManager, AtMachineSpeedEndsWhereThePointerWasReleasedEveryTime) {
    using Sending = window_driver::Pointer::Sending;
    for (const Sending sending : {Sending::one_write, Sending::step_by_step}) {
        for (const int motions : {1, 2, 5}) {
            SCOPED_TRACE(std::to_string(motions) + " motions" +
                         (sending == Sending::one_write ? ", one write" : ", step by step"));
            drag_fifty_times({300, 200}, [&](Point from, Point stroke) {
                ruler->pointer().drag_at_machine_speed(from, steps(from, stroke, motions), sending);
            });
        }
    }
}

}  // namespace
}  // namespace ruler::window_tests
