// The rulers in a Wayland session, through Xwayland under weston's own window
// management. Weston (10) places a new X toplevel by its own rule and ignores
// the position a program asks for, before mapping and after: a ruler there
// cannot stand centred nor be nudged or dragged. What it can do is checked:
// it asks for the centred place, shows its face, hears XTest clicks, takes
// the size it asks for and marks itself kept on top.
#include <gtest/gtest.h>

// After gtest: Xlib's macros clash with its names.
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>

#include "ruler/system_colors.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/ruler_on_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

constexpr Size screen{1280, 1024};

window_driver::XServerOptions wayland_session() {
    window_driver::XServerOptions options;
    options.screen = screen;
    options.kind = window_driver::ServerKind::wayland;
    return options;
}

class WaylandSession : public ::testing::TestWithParam<Program> {
protected:
    // Rootless Xwayland's root holds no picture: what weston shows is the
    // window's own content.
    ::testing::AssertionResult shows_face() const {
        const Bitmap expected = mirror->compose(fixed_system_colors);
        Bitmap seen;
        if (window_driver::wait_until([&] {
                seen = window_driver::capture_window(ruler.x, ruler.window);
                return seen == expected;
            })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the window does not hold the composed face: "
                                             << window_driver::first_difference(seen, expected);
    }
    // Waits until the window has stood at one place for a second.
    bool stands_still() const {
        Rect last = ruler.bounds();
        auto since = std::chrono::steady_clock::now();
        return window_driver::wait_until([&] {
            const Rect now = ruler.bounds();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - since >= std::chrono::seconds(1);
        });
    }
    bool marked_on_top() const {
        const auto state = ruler.x.atom_names(ruler.window, "_NET_WM_STATE");
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
    }

    RulerOnServer ruler{GetParam(), wayland_session()};
    std::unique_ptr<TRulerForm> mirror = GetParam().mirror();
};

TEST_P(WaylandSession, AsksForTheCentreThenHearsClicksAndKeepsOnTop) {
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(ruler.x.get(), ruler.window, &hints, &supplied));
    EXPECT_TRUE(hints.flags & USPosition);
    EXPECT_EQ(hints.x, (screen.width - mirror->Width()) / 2);
    EXPECT_EQ(hints.y, (screen.height - mirror->Height()) / 2);
    ASSERT_TRUE(shows_face());

    // Weston's X coordinates follow its placement only once it activates the
    // window; until then the window stands at the frame's margin from the
    // origin, and a click aimed there lands elsewhere.
    window_driver::request_activation(ruler.x, ruler.window);
    ASSERT_TRUE(stands_still());
    // Xwayland loses a press sent in the same moment as the pointer's first
    // move into the window: the pointer comes in first, as a hand does.
    ruler.pointer.move_to(ruler.on_screen({2, 2}));
    // Each click changes the face or the size: a click that does not arrive shows.
    for (const RulerButton which : {RulerButton::length, RulerButton::scale}) {
        const auto resized = [&] {
            return window_driver::wait_until([&] {
                const Rect now = ruler.bounds();
                return now.width() == mirror->Width() && now.height() == mirror->Height();
            });
        };
        const Point button = centre_of(mirror->button(which));
        ruler.click_button(*mirror, which);
        // On a busy machine weston may finish placing the window after the
        // click was aimed, or Xwayland drop the press: the click is aimed anew
        // once, and a ruler that hears no click still fails.
        if (!resized()) ruler.pointer.click(ruler.on_screen(button));
        EXPECT_TRUE(resized()) << "after BitBtn" << static_cast<int>(which);
        EXPECT_TRUE(shows_face()) << "after BitBtn" << static_cast<int>(which);
    }

    EXPECT_FALSE(marked_on_top());
    ruler.click_button(*mirror, RulerButton::stay_on_top);
    EXPECT_TRUE(window_driver::wait_until([&] { return marked_on_top(); }));
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandSession,
                         ::testing::Values(spanbar_program(), dropbar_program()),
                         [](const ::testing::TestParamInfo<Program>& param_info) {
                             return program_name(param_info.param);
                         });

}  // namespace
}  // namespace ruler::window_tests
