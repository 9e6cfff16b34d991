// What only X shows of an X11 ruler: no frame, the keyboard focus at start and
// after a click on the inactive ruler, its names for the desktop and its icon,
// and close requests taken only for its own window.
#include <gtest/gtest.h>

#include <vector>

#include "spanbar/program_art.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/window_test_support.h"
#include "tests/window/x11_driver.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/Xutil.h>

namespace ruler::window_tests {
namespace {

class SpanbarWindow : public ::testing::TestWithParam<const X11Driver*> {
protected:
    std::unique_ptr<X11Ruler> ruler = GetParam()->start_x11({spanbar_program()});
    std::unique_ptr<TRulerForm> mirror = spanbar_program().mirror();
};

TEST_P(SpanbarWindow, StartsBorderlessAndActive) {
    ASSERT_TRUE(ruler->shows(*mirror));
    // No frame: whatever holds the window on the root is exactly as large.
    const Window top_level = window_driver::top_level_of(ruler->x(), ruler->window());
    EXPECT_EQ(window_driver::window_bounds(ruler->x(), top_level), ruler->bounds());
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == ruler->window(); }));
}

TEST_P(SpanbarWindow, NamesItselfForTheDesktopAndCarriesItsIcon) {
    const window_driver::XConnection& connection = ruler->x();
    EXPECT_EQ(connection.text_property(ruler->window(), "WM_NAME"), "Spanbar");
    EXPECT_EQ(connection.text_property(ruler->window(), "_NET_WM_NAME"), "Spanbar");
    EXPECT_EQ(connection.list_property(ruler->window(), "_NET_WM_PID"),
              std::vector<unsigned long>{static_cast<unsigned long>(ruler->process().pid())});
    XClassHint class_hint{};
    ASSERT_TRUE(XGetClassHint(connection.get(), ruler->window(), &class_hint));
    EXPECT_STREQ(class_hint.res_class, "Spanbar");
    XFree(class_hint.res_name);
    XFree(class_hint.res_class);

    const Bitmap icon = spanbar::program_icon();
    const auto argb = connection.list_property(ruler->window(), "_NET_WM_ICON");
    ASSERT_EQ(argb.size(), 2u + 16u * 16u);
    EXPECT_EQ(argb[0], 16u);
    EXPECT_EQ(argb[1], 16u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const unsigned long seen = argb[2 + static_cast<std::size_t>(y * 16 + x)];
            const Rgb p = icon.pixel(x, y);
            EXPECT_EQ(seen, 0xff000000ul | static_cast<unsigned long>(p.r) << 16 |
                                static_cast<unsigned long>(p.g) << 8 | p.b)
                << x << ", " << y;
        }
    }
}

TEST_P(SpanbarWindow, AClickOnTheInactiveRulerActivatesItAndRunsItsCommand) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point start = ruler->position();
    window_driver::PlainWindow other(ruler->x(), {10, 10, 110, 60}, {0, 90, 200});
    other.bring_to_front();
    ASSERT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == other.id(); }));
    ruler->click_button(*mirror, RulerButton::nudge_down);
    EXPECT_TRUE(ruler->stands_at({start.x, start.y + 1}));
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == ruler->window(); }));
    EXPECT_TRUE(ruler->shows(*mirror));
}

// Kept on top, the ruler watches the root, where messages about other
// windows pass too.
TEST_P(SpanbarWindow, AnotherWindowsCloseRequestLeavesItRunning) {
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    ASSERT_TRUE(ruler->shows(*mirror));
    const window_driver::PlainWindow other(ruler->x(), {10, 10, 110, 60}, {0, 90, 200});
    window_driver::request_close_through_root(ruler->x(), other.id());
    const Point start = ruler->position();
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at({start.x + 1, start.y}));
    EXPECT_TRUE(ruler->running()) << ruler->error_output();
}

INSTANTIATE_TEST_SUITE_P(X11, SpanbarWindow, with_and_without_window_manager(), driver_name);

}  // namespace
}  // namespace ruler::window_tests
