// The stay-on-top switch: the ruler stays above a window raised over it while
// the switch is on, and only then; its place and size never change.
#include <X11/Xatom.h>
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
    Mirror<spanbar::TForm1> mirror;
};

TEST_P(StayOnTop, KeepsTheRulerAboveAWindowRaisedOverItOnlyWhileOn) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Rect start = ruler.bounds();
    const Rgb other_colour{200, 30, 90};
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};

    ruler.click_button(mirror, RulerButton::stay_on_top);
    if (GetParam()) {
        EXPECT_TRUE(window_driver::wait_until([&] { return marked_above(); }));
    }
    window_driver::PlainWindow other(ruler.x, over, other_colour);
    other.bring_to_front();
    EXPECT_TRUE(ruler.shows(mirror)) << "a window raised over the ruler hides it";
    EXPECT_EQ(ruler.bounds(), start);

    ruler.click_button(mirror, RulerButton::stay_on_top);
    if (GetParam()) {
        EXPECT_TRUE(window_driver::wait_until([&] { return !marked_above(); }));
    }
    other.bring_to_front();
    EXPECT_TRUE(window_driver::wait_until([&] { return covered_by(other_colour); }))
        << "an ordinary ruler stays above other windows";
    EXPECT_EQ(ruler.bounds(), start);
}

// Two rulers kept on top without a window manager must not keep raising each
// other: one that is itself marked on top may lie over the ruler.
TEST(StayOnTopWithoutWindowManager, YieldsToAnotherOnTopWindowButNotToAnOrdinaryOne) {
    RulerOnScreen ruler{{SPANBAR_EXECUTABLE, false}};
    Mirror<spanbar::TForm1> mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    ruler.click_button(mirror, RulerButton::stay_on_top);
    const Rgb other_colour{30, 200, 90};
    const Rect start = ruler.bounds();
    const Rect over{start.left + 20, start.top, start.left + 120, start.bottom};  // no button there
    window_driver::PlainWindow other(ruler.x, over, other_colour);
    const Atom above = ruler.x.atom("_NET_WM_STATE_ABOVE");
    XChangeProperty(ruler.x.get(), other.id(), ruler.x.atom("_NET_WM_STATE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&above), 1);
    // The ruler may have risen over the window while it was not yet marked;
    // a handled nudge shows it has dealt with that.
    ruler.click_button(mirror, RulerButton::nudge_down);
    ASSERT_TRUE(ruler.stands_at({start.left, start.top + 1}));
    other.bring_to_front();
    const auto other_shows = [&] {
        const Bitmap seen = window_driver::capture(ruler.x, over);
        return seen == Bitmap(seen.width(), seen.height(), other_colour);
    };
    EXPECT_TRUE(window_driver::wait_until(other_shows));
    // Input is taken in order: once this nudge shows, the raise was answered.
    ruler.click_button(mirror, RulerButton::nudge_up);
    EXPECT_TRUE(ruler.stands_at({start.left, start.top}));
    EXPECT_TRUE(other_shows());

    // Already partly hidden by the first, the ruler still sees an ordinary
    // window come over it.
    const Rect ordinary_area{start.left + 300, start.top - 5, start.left + 400, start.bottom + 5};
    window_driver::PlainWindow ordinary(ruler.x, ordinary_area, other_colour);
    ordinary.bring_to_front();
    const Rect client_area{301, 0, 400, start.height()};
    Bitmap expected(client_area.width(), client_area.height());
    expected.blit(mirror.compose(fixed_system_colors), {-client_area.left, 0}, expected.bounds());
    const Rect screen_area{start.left + client_area.left, start.top, start.left + client_area.right,
                           start.bottom};
    EXPECT_TRUE(window_driver::wait_until([&] {
        return window_driver::capture(ruler.x, screen_area) == expected;
    })) << "an ordinary window raised over the ruler hides it";
}

INSTANTIATE_TEST_SUITE_P(X11, StayOnTop, with_and_without_window_manager(), window_manager_name);

}  // namespace
}  // namespace ruler::window_tests
