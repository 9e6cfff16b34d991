// The rulers in a Wayland session, through weston's Xwayland. Weston's own
// window management places a new X toplevel by its own rule, ignores the
// moves it is asked for and keeps no window above the others, so a ruler
// there keeps out of its hands: it stands where it asks, shows its face,
// hears XTest clicks, takes the size it asks for and marks itself kept on
// top. The window scenarios run there too (x11_scenario_drivers.cpp).
#include <gtest/gtest.h>

// After gtest: Xlib's macros clash with its names.
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/window_test_support.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

class WaylandSession : public ::testing::TestWithParam<const Program*> {
protected:
    // Waits until the window has stood at one place for a second.
    bool stands_still() const {
        Rect last = ruler->bounds();
        auto since = std::chrono::steady_clock::now();
        return window_driver::wait_until([&] {
            const Rect now = ruler->bounds();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - since >= std::chrono::seconds(1);
        });
    }
    bool marked_on_top() const { return ruler->kept_on_top().at("_NET_WM_STATE_ABOVE"); }

    std::unique_ptr<X11Ruler> ruler = wayland_session().start_x11({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(WaylandSession, AsksForTheCentreThenHearsClicksAndKeepsOnTop) {
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(ruler->x().get(), ruler->window(), &hints, &supplied));
    EXPECT_TRUE(hints.flags & USPosition);
    const Rect centred = centred_in(ruler->centring_area(), {mirror->Width(), mirror->Height()});
    EXPECT_EQ(hints.x, centred.left);
    EXPECT_EQ(hints.y, centred.top);
    ASSERT_TRUE(ruler->shows(*mirror));

    // Weston would hold a window it placed itself only once it activated it.
    window_driver::request_activation(ruler->x(), ruler->window());
    ASSERT_TRUE(stands_still());
    EXPECT_EQ(ruler->bounds(), centred);
    // Xwayland loses a press sent in the same moment as the pointer's first
    // move into the window: the pointer comes in first, as a hand does.
    ruler->move_to(ruler->on_screen({2, 2}));
    // Each click changes the face or the size: a click that does not arrive shows.
    for (const RulerButton which : {RulerButton::length, RulerButton::scale}) {
        const auto resized = [&] {
            return window_driver::wait_until([&] {
                const Rect now = ruler->bounds();
                return now.width() == mirror->Width() && now.height() == mirror->Height();
            });
        };
        const Point button = centre_of(mirror->button(which));
        ruler->click_button(*mirror, which);
        // On a busy machine Xwayland may drop the press: the click is aimed
        // anew once, and a ruler that hears no click still fails.
        if (!resized()) ruler->click(ruler->on_screen(button));
        EXPECT_TRUE(resized()) << "after BitBtn" << static_cast<int>(which);
        EXPECT_TRUE(ruler->shows(*mirror)) << "after BitBtn" << static_cast<int>(which);
    }

    EXPECT_FALSE(marked_on_top());
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    EXPECT_TRUE(window_driver::wait_until([&] { return marked_on_top(); }));
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandSession,
                         ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return program_name(param_info) + alone_mark(wayland_session());
                         });

}  // namespace
}  // namespace ruler::window_tests
