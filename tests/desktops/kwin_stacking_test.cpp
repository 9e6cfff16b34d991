// KWin stacks a layer surface by its layer only as the surface maps: a ruler
// switched off stay on top while a full-screen window lies beneath it must go
// below that window at once, not only once the window is clicked.
#include <gtest/gtest.h>

#include "tests/desktops/kwin_driver.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

TEST(KWinStacking, ARulerSwitchedOffStayOnTopGoesBelowAFullScreenWindowAtOnce) {
    const auto ruler = nested_kwin().start({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    const Rgb colour{200, 30, 90};
    const auto other = ruler->open_other_window({}, colour);
    other->bring_to_front();
    ASSERT_TRUE(ruler->shows(*mirror)) << "a ruler kept on top is hidden";
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    EXPECT_TRUE(window_driver::wait_until(
        [&] {
            const Bitmap seen = ruler->screen(ruler->bounds());
            return seen.width() > 0 && seen == Bitmap(seen.width(), seen.height(), colour);
        },
        ruler->patience()))
        << "the ruler stays over the full-screen window";
}

}  // namespace
}  // namespace ruler::window_tests
