// The rulers in a Wayland session, through Xwayland under weston's own window
// management: centred at start, nudged, dragged and kept on top.
#include <gtest/gtest.h>

#include "ruler/system_colors.h"
#include "tests/window/driver/pointer.h"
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
    Point on_screen(Point client) const {
        const Rect now = ruler.bounds();
        return {now.left + client.x, now.top + client.y};
    }
    void click(RulerButton which) {
        pointer.click(on_screen(centre_of(mirror->button(which))));
        mirror_click(*mirror, which);
    }
    ::testing::AssertionResult stands_at(Point at) const {
        return window_stands_at([&] { return ruler.bounds(); }, at);
    }
    ::testing::AssertionResult shows_face() const {
        return screen_shows(
            ruler.x, [&] { return ruler.bounds(); }, mirror->compose(fixed_system_colors));
    }

    RulerOnServer ruler{GetParam(), wayland_session()};
    window_driver::Pointer pointer{ruler.x};
    std::unique_ptr<TRulerForm> mirror = GetParam().mirror();
};

TEST_P(WaylandSession, StartsCentredThenNudgesDragsAndKeepsOnTop) {
    const Point centred{(screen.width - mirror->Width()) / 2,
                        (screen.height - mirror->Height()) / 2};
    ASSERT_TRUE(stands_at(centred));
    ASSERT_TRUE(shows_face());

    click(RulerButton::nudge_right);
    EXPECT_TRUE(stands_at({centred.x + 1, centred.y})) << "nudged right";
    click(RulerButton::nudge_up);
    EXPECT_TRUE(stands_at({centred.x + 1, centred.y - 1})) << "nudged up";

    const Point grip = on_screen({2, 2});
    const Point moved{-87, 61};
    pointer.drag(grip, {grip.x + moved.x, grip.y + moved.y});
    const Point dragged{centred.x + 1 + moved.x, centred.y - 1 + moved.y};
    EXPECT_TRUE(stands_at(dragged)) << "dragged by its face";

    click(RulerButton::stay_on_top);
    const Rect start = ruler.bounds();
    window_driver::PlainWindow other(
        ruler.x, {start.left - 10, start.top - 10, start.right + 10, start.bottom + 10},
        {200, 30, 90});
    other.bring_to_front();
    EXPECT_TRUE(shows_face()) << "a window raised over the ruler kept on top hides it";
    EXPECT_EQ(ruler.bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandSession,
                         ::testing::Values(spanbar_program(), dropbar_program()),
                         [](const ::testing::TestParamInfo<Program>& param_info) {
                             return program_name(param_info.param);
                         });

}  // namespace
}  // namespace ruler::window_tests
