// A press and a release on the face in the same instant, as scripted input
// and remote desktops send them: the window must not go on following the
// pointer once the button is up.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/window/driver/window_lookup.h"
#include "tests/wine/wine_driver.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/extensions/XTest.h>

namespace ruler::window_tests {
namespace {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

class InstantFaceClick : public ::testing::TestWithParam<const WineDriver*> {};

TEST_P(InstantFaceClick, LeavesTheWindowInPlaceWhileThePointerMovesOn) {
    const std::unique_ptr<WineRuler> ruler = GetParam()->start_wine({spanbar_program()});
    const std::unique_ptr<TRulerForm> mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point start = ruler->position();
    const Point grip = ruler->on_screen({20, 8});  // the scale, away from every button
    ruler->move_to(grip);
    Display* display = ruler->x().get();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    // Watched on the X server too: Windows hears of a window manager's move
    // only once it ends. The pointer goes on moving while it is watched.
    const auto window = ruler->x_window();
    ASSERT_TRUE(window);
    const Rect on_x = window_driver::window_bounds(ruler->x(), *window);
    for (int step = 1; step <= 8; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ruler->move_to(grip + Point{8 * step, 5 * step});
        const Rect now = window_driver::window_bounds(ruler->x(), *window);
        ASSERT_TRUE(now == on_x) << "the window followed the pointer from " << on_x.left << ","
                                 << on_x.top << " to " << now.left << "," << now.top << ", " << step
                                 << " steps on";
        ASSERT_EQ(ruler->position(), start) << step << " steps on";
    }
    // Still answering: a nudge moves it one pixel from where it stands.
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at(start + Point{1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Wine, InstantFaceClick, ::testing::ValuesIn(wine_drivers()), driver_name);

}  // namespace
}  // namespace ruler::window_tests
