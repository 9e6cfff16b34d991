// A click on a ruler that another window covers brings it forward, as a click
// on an inactive window does on Windows, also when no window manager runs.
#include <gtest/gtest.h>

#include "tests/window/driver/child_process.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

class CoveredRuler : public ::testing::TestWithParam<const X11Driver*> {};

TEST_P(CoveredRuler, APressThatActivatesItRaisesIt) {
    const auto ruler = GetParam()->start_x11({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect spanbar = ruler->bounds();

    // Both start centred: the vertical ruler, shown last, lies across the middle of the other.
    window_driver::ChildProcess dropbar({{GetParam()->executable(dropbar_program())},
                                         {{"DISPLAY", ruler->server().display()}},
                                         {},
                                         {}});
    const auto dropbar_window = window_driver::wait_for_window_by_pid(ruler->x(), dropbar.pid());
    ASSERT_TRUE(dropbar_window) << dropbar.error_output();
    const Bitmap face = mirror->compose(ruler->colors());
    ASSERT_TRUE(window_driver::wait_until([&] {
        return window_driver::input_focus(ruler->x()) == *dropbar_window &&
               ruler->screen(spanbar) != face;
    })) << "the second ruler does not cover the first";

    // A face point far from the other ruler; a click without motion moves nothing.
    ruler->click(ruler->on_screen({60, 10}));
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == ruler->window(); }));
    EXPECT_TRUE(ruler->shows(*mirror)) << "the clicked ruler stays underneath";
    EXPECT_EQ(ruler->bounds(), spanbar);
}

INSTANTIATE_TEST_SUITE_P(X11, CoveredRuler, with_and_without_window_manager(), driver_name);

}  // namespace
}  // namespace ruler::window_tests
