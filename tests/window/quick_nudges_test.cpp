// A ruler repaints only what changed on its face: after a run of quick nudges
// between the arrow buttons and a drag, the screen still shows the face
// exactly, with and without a window manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

struct Case {
    std::string program;
    bool window_manager;
};

// Created as the program creates its form.
std::unique_ptr<TRulerForm> mirror_of(const std::string& program) {
    std::unique_ptr<TRulerForm> form;
    if (program == SPANBAR_EXECUTABLE) {
        form = std::make_unique<spanbar::TForm1>();
    } else {
        form = std::make_unique<dropbar::TForm1>();
    }
    form->FormCreate();
    return form;
}

class QuickNudges : public ::testing::TestWithParam<Case> {
protected:
    RulerOnScreen ruler{{GetParam().program, GetParam().window_manager}};
    std::unique_ptr<TRulerForm> mirror = mirror_of(GetParam().program);
};

TEST_P(QuickNudges, LeaveTheFaceExactAfterADrag) {
    ASSERT_TRUE(ruler.shows(*mirror));
    Point expected = ruler.position();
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
        ruler.click_button(*mirror, nudge.button);
        expected = {expected.x + nudge.step.x, expected.y + nudge.step.y};
    }
    EXPECT_TRUE(ruler.stands_at(expected));
    EXPECT_TRUE(ruler.shows(*mirror)) << "after the nudges";

    const Point face_point{3, 3};
    ASSERT_EQ(mirror->WMNCHitTest(face_point), HitArea::face);
    const Point from = ruler.on_screen(face_point);
    ruler.pointer.drag(from, {from.x - 57, from.y + 88});
    expected = {expected.x - 57, expected.y + 88};
    EXPECT_TRUE(ruler.stands_at(expected));
    ruler.click_button(*mirror, RulerButton::nudge_left);
    ruler.click_button(*mirror, RulerButton::nudge_up);
    EXPECT_TRUE(ruler.stands_at({expected.x - 1, expected.y - 1}));
    EXPECT_TRUE(ruler.shows(*mirror)) << "after the drag";
}

INSTANTIATE_TEST_SUITE_P(
    X11, QuickNudges,
    ::testing::Values(Case{SPANBAR_EXECUTABLE, true}, Case{SPANBAR_EXECUTABLE, false},
                      Case{DROPBAR_EXECUTABLE, true}, Case{DROPBAR_EXECUTABLE, false}),
    [](const ::testing::TestParamInfo<Case>& param_info) {
        const bool spanbar = param_info.param.program == SPANBAR_EXECUTABLE;
        return std::string(spanbar ? "Spanbar" : "Dropbar") +
               (param_info.param.window_manager ? "WithWindowManager" : "WithoutWindowManager");
    });

}  // namespace
}  // namespace ruler::window_tests
