// A ruler repaints only what changed on its face: after a run of quick nudges
// between the arrow buttons and a drag, the screen still shows the face
// exactly, with and without a window manager.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

class QuickNudges : public ::testing::TestWithParam<std::tuple<const Program*, const X11Driver*>> {
protected:
    const Program& program = *std::get<0>(GetParam());
    std::unique_ptr<X11Ruler> ruler = std::get<1>(GetParam())->start_x11({program});
    std::unique_ptr<TRulerForm> mirror = program.mirror();
};

TEST_P(QuickNudges, LeaveTheFaceExactAfterADrag) {
    ASSERT_TRUE(ruler->shows(*mirror));
    Point expected = ruler->position();
    // Each click moves the focus to another button, so changes come and go
    // in places apart on the face.
    const struct {
        RulerButton button;
        Point step;
    } run[] = {{RulerButton::nudge_right, {1, 0}}, {RulerButton::nudge_down, {0, 1}},
               {RulerButton::nudge_left, {-1, 0}}, {RulerButton::nudge_up, {0, -1}},
               {RulerButton::nudge_right, {1, 0}}, {RulerButton::nudge_right, {1, 0}},
               {RulerButton::nudge_down, {0, 1}}};
    for (const auto& nudge : run) {
        ruler->click_button(*mirror, nudge.button);
        expected = {expected.x + nudge.step.x, expected.y + nudge.step.y};
    }
    EXPECT_TRUE(ruler->stands_at(expected));
    EXPECT_TRUE(ruler->shows(*mirror)) << "after the nudges";

    const Point face_point{3, 3};
    ASSERT_EQ(mirror->WMNCHitTest(face_point), HitArea::face);
    const Point from = ruler->on_screen(face_point);
    ruler->drag(from, {from.x - 57, from.y + 88});
    expected = {expected.x - 57, expected.y + 88};
    EXPECT_TRUE(ruler->stands_at(expected));
    ruler->click_button(*mirror, RulerButton::nudge_left);
    ruler->click_button(*mirror, RulerButton::nudge_up);
    EXPECT_TRUE(ruler->stands_at({expected.x - 1, expected.y - 1}));
    EXPECT_TRUE(ruler->shows(*mirror)) << "after the drag";
}

INSTANTIATE_TEST_SUITE_P(
    X11, QuickNudges,
    ::testing::Combine(::testing::Values(&spanbar_program(), &dropbar_program()),
                       with_and_without_window_manager()),
    [](const ::testing::TestParamInfo<std::tuple<const Program*, const X11Driver*>>& param_info) {
        return std::get<0>(param_info.param)->name +
               std::get<1>(param_info.param)->name().substr(3);
    });

}  // namespace
}  // namespace ruler::window_tests
