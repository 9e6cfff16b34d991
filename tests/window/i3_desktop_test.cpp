// What only i3 shows of the rulers: i3 holds a window it manages to at least
// 75 x 50 and frames it, yet each ruler opens with nothing around it and
// active, and stays above a new dialog i3 floats over it. The window
// scenarios run under i3 too (x11_scenario_drivers.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

class UnderI3 : public ::testing::TestWithParam<const Program*> {
protected:
    std::unique_ptr<X11Ruler> ruler = x11_under_i3().start_x11({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(UnderI3, OpensWithNothingAroundItAndActive) {
    ASSERT_TRUE(ruler->shows(*mirror));
    // Whatever holds it on the root is exactly as large.
    const Window top_level = window_driver::top_level_of(ruler->x(), ruler->window());
    EXPECT_EQ(window_driver::window_bounds(ruler->x(), top_level), ruler->bounds());
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == ruler->window(); }));
}

// i3 offers no state above the others and brings a new window up on top.
TEST_P(UnderI3, StaysAboveANewWindowOverItWhileAsked) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect start = ruler->bounds();
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    // A dialog, which i3 floats and shows above its tiled windows, as it would
    // the ruler if it held it.
    const window_driver::PlainWindow other(ruler->x(), over, {200, 30, 90},
                                           "_NET_WM_WINDOW_TYPE_DIALOG");
    EXPECT_TRUE(ruler->shows(*mirror)) << "a window over the ruler hides it";
    EXPECT_EQ(ruler->bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(X11, UnderI3, ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace ruler::window_tests
