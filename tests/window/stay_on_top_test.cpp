// The stay-on-top switch: the ruler stays above a window raised over it while
// the switch is on, and only then; its place and size never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "spanbar/form1.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

class StayOnTop : public ::testing::TestWithParam<bool> {
protected:
    bool marked_above() const {
        const auto state = ruler.x.atom_names(ruler.window, "_NET_WM_STATE");
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
    }

    // Whether the screen shows the other window over the ruler's whole area.
    bool covered_by(Rgb colour) const {
        const Bitmap seen = window_driver::capture(ruler.x, ruler.bounds());
        return seen == Bitmap(seen.width(), seen.height(), colour);
    }

    RulerOnScreen ruler{{SPANBAR_EXECUTABLE, GetParam()}};
    spanbar::TForm1 mirror;
};

TEST_P(StayOnTop, KeepsTheRulerAboveAWindowRaisedOverItOnlyWhileOn) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Rect start = ruler.bounds();
    const Rgb other_colour{200, 30, 90};
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};

    ruler.click_button(mirror, 7);
    if (GetParam()) {
        EXPECT_TRUE(window_driver::wait_until([&] { return marked_above(); }));
    }
    window_driver::PlainWindow other(ruler.x, over, other_colour);
    other.bring_to_front();
    EXPECT_TRUE(ruler.shows(mirror)) << "a window raised over the ruler hides it";
    EXPECT_EQ(ruler.bounds(), start);

    ruler.click_button(mirror, 7);
    if (GetParam()) {
        EXPECT_TRUE(window_driver::wait_until([&] { return !marked_above(); }));
    }
    other.bring_to_front();
    EXPECT_TRUE(window_driver::wait_until([&] { return covered_by(other_colour); }))
        << "an ordinary ruler stays above other windows";
    EXPECT_EQ(ruler.bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(X11, StayOnTop, with_and_without_window_manager(),
                         window_manager_name);

}  // namespace
}  // namespace ruler::window_tests
