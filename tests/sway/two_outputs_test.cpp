// Both rulers on a headless sway with two outputs, Spanbar's second output
// to the right of the first, Dropbar's below it, so that each crosses along
// its length. A layer surface shows on one output only: a drag ends on the
// output under the pointer, a nudge puts the ruler on the output holding most
// of it, and a ruler whose output goes moves onto one that remains.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/sway/ruler_on_sway.h"
#include "tests/window/window_test_support.h"

namespace ruler::sway_tests {
namespace {

constexpr Rect first_output{0, 0, 1280, 1024};

struct TwoOutputs {
    const Program* program;
    sway_driver::FurtherOutput second;
    bool side_by_side;  // else the second lies below the first
    RulerButton nudge_across;
};

void PrintTo(const TwoOutputs& layout, std::ostream* out) { *out << layout.program->name; }

std::string layout_name(const ::testing::TestParamInfo<TwoOutputs>& info) {
    return info.param.program->name;
}

class OnTwoOutputs : public ::testing::TestWithParam<TwoOutputs> {
protected:
    explicit OnTwoOutputs(bool unpluggable = false)
        : ruler(*GetParam().program, {{1280, 1024}, 1, {GetParam().second}, unpluggable}) {}

    const TwoOutputs& layout() const { return GetParam(); }
    Rect second() const { return Rect::at(layout().second.position, layout().second.size); }
    // Along the ruler's length, where the outputs meet.
    int edge() const { return layout().side_by_side ? first_output.right : first_output.bottom; }
    int along(Point point) const { return layout().side_by_side ? point.x : point.y; }
    int length() const {
        return layout().side_by_side ? ruler.mirror->Width() : ruler.mirror->Height();
    }
    // `point` with its coordinate along the ruler's length set to `value`.
    Point with_along(Point point, int value) const {
        return layout().side_by_side ? Point{value, point.y} : Point{point.x, value};
    }
    Rect ruler_area() const {
        return Rect::at(ruler.at, {ruler.mirror->Width(), ruler.mirror->Height()});
    }
    Rgb background() { return sway_driver::capture(ruler.session, {2, 2, 3, 3}).pixel(0, 0); }

    // Drags the ruler by `grip` until its start lies at `start` along its
    // length, across it where it is.
    void drag_start_to(Point grip, int start) {
        const Point from = ruler.on_output(grip);
        const Point to = with_along(ruler.at, start);
        ruler.pointer.drag(from, {from.x + to.x - ruler.at.x, from.y + to.y - ruler.at.y});
        ruler.at = to;
    }
    // The part of the ruler on `shown` is its face; the part on `hidden`
    // shows what lies behind it.
    void expect_shown_on(Rect shown, Rect hidden, Rgb behind, const char* when) {
        EXPECT_TRUE(ruler.shows_face_within(shown)) << when;
        const Rect cut = ruler_area().intersect(hidden);
        if (!cut.empty()) {
            EXPECT_TRUE(ruler.shows_only(cut, behind)) << when << ", cut off";
        }
    }

    RulerOnSway ruler;
};

TEST_P(OnTwoOutputs, ADragEndsOnTheOutputUnderThePointer) {
    const Rgb behind = background();
    ASSERT_TRUE(ruler.shows_face());
    const Point near_start = face_point(*ruler.mirror);
    const Point near_end = face_point(*ruler.mirror, true);

    // Most of it on the second output, the pointer still on the first.
    drag_start_to(near_start, edge() - along(near_start) - 10);
    ASSERT_GT(2 * (along(ruler.at) + length() - edge()), length());
    expect_shown_on(first_output, second(), behind, "the pointer on the first output");

    const Rect left_behind = ruler_area();
    drag_start_to(near_start, edge() + 40);
    expect_shown_on(second(), first_output, behind, "wholly on the second output");
    EXPECT_TRUE(ruler.shows_only(left_behind.intersect(first_output), behind)) << "where it was";
    ruler.click_button(layout().nudge_across);
    ruler.at = with_along(ruler.at, along(ruler.at) + 1);
    EXPECT_TRUE(ruler.shows_face()) << "nudged on the second output";

    // Most of it back on the first output, the pointer on the second.
    drag_start_to(near_end, edge() + 10 - along(near_end));
    ASSERT_LT(2 * (along(ruler.at) + length() - edge()), length());
    expect_shown_on(second(), first_output, behind, "the pointer on the second output");
}

// As on X11 the window moves one pixel on the desktop; it shows on the
// output that then holds most of it.
TEST_P(OnTwoOutputs, ANudgeAcrossTheMiddleTakesTheRulerToTheOtherOutput) {
    const Rgb behind = background();
    ASSERT_TRUE(ruler.shows_face());
    const Point grip = face_point(*ruler.mirror);
    // Half of it, or a pixel less, on the second output.
    drag_start_to(grip, (2 * edge() - length()) / 2);
    const Point button = ruler.on_output(window_tests::centre_of(ruler.mirror->button(
        layout().nudge_across == RulerButton::nudge_right ? RulerButton::nudge_left
                                                          : RulerButton::nudge_up)));
    ASSERT_LT(along(button), edge()) << "the nudges stay on the first output";
    expect_shown_on(first_output, second(), behind, "half and half");

    ruler.click_button(layout().nudge_across);
    ruler.at = with_along(ruler.at, along(ruler.at) + 1);
    expect_shown_on(second(), first_output, behind, "a pixel more on the second");
}

// As on X11, where a window keeps its place on the desktop when the
// monitors are arranged anew.
TEST_P(OnTwoOutputs, AnOutputMovedOnTheDesktopLeavesTheRulerWhereItWas) {
    ASSERT_TRUE(ruler.shows_face());
    drag_start_to(face_point(*ruler.mirror), edge() + 40);
    ASSERT_TRUE(ruler.shows_face()) << "on the second output";
    const Point moved{second().left + (layout().side_by_side ? 0 : 30),
                      second().top + (layout().side_by_side ? 30 : 0)};
    ruler.session.command("output " + ruler.session.output_name(2) + " position " +
                          std::to_string(moved.x) + " " + std::to_string(moved.y));
    ruler.pointer.set_desktop(first_output.unite(Rect::at(moved, layout().second.size)));
    EXPECT_TRUE(ruler.shows_face());
}

class OnUnpluggableOutputs : public OnTwoOutputs {
protected:
    OnUnpluggableOutputs() : OnTwoOutputs(true) {}
};

// The second output goes under the ruler: it moves into the first, as
// little as it must, and goes on working there.
TEST_P(OnUnpluggableOutputs, ARulerWhoseOutputGoesMovesOntoTheOtherAndStillWorks) {
    ASSERT_TRUE(ruler.shows_face());
    drag_start_to(face_point(*ruler.mirror), edge() + 40);
    ASSERT_TRUE(ruler.shows_face()) << "on the second output";

    ruler.session.unplug(ruler.session.output_name(2));
    ruler.pointer.set_desktop(first_output);
    ruler.at = with_along(ruler.at, edge() - length());
    EXPECT_TRUE(ruler.shows_face()) << "moved onto the first output";
    ruler.click_button(RulerButton::nudge_up);
    ruler.at.y -= 1;
    EXPECT_TRUE(ruler.shows_face()) << "nudged there";

    ruler.process.send_signal(SIGTERM);
    EXPECT_TRUE(exits_with(ruler.process, 0));
}

// With no output left it waits, and shows on the first that comes.
TEST_P(OnUnpluggableOutputs, WithNoOutputLeftTheRulerWaitsForOne) {
    ASSERT_TRUE(ruler.shows_face());
    ruler.session.unplug(ruler.session.output_name(1));
    ruler.session.unplug(ruler.session.output_name(2));
    ASSERT_FALSE(ruler.process.wait_for_exit(std::chrono::milliseconds(0)))
        << ruler.process.error_output();
    ruler.session.plug({{0, 0}, {first_output.width(), first_output.height()}});
    ruler.pointer.set_desktop(first_output);
    // Clamped into the second output, then into the new one.
    Point on_second{std::max(ruler.at.x, second().left), std::max(ruler.at.y, second().top)};
    on_second = {std::min(on_second.x, second().right - ruler.mirror->Width()),
                 std::min(on_second.y, second().bottom - ruler.mirror->Height())};
    ruler.at = {std::min(on_second.x, first_output.right - ruler.mirror->Width()),
                std::min(on_second.y, first_output.bottom - ruler.mirror->Height())};
    EXPECT_TRUE(ruler.shows_face()) << "on the output that came";
    ruler.click_button(RulerButton::nudge_up);
    ruler.at.y -= 1;
    EXPECT_TRUE(ruler.shows_face()) << "nudged there";
    ruler.process.send_signal(SIGTERM);
    EXPECT_TRUE(exits_with(ruler.process, 0));
}

const auto both_layouts = ::testing::Values(
    TwoOutputs{&spanbar_program(), {{1280, 0}, {1024, 768}}, true, RulerButton::nudge_right},
    TwoOutputs{&dropbar_program(), {{0, 1024}, {1280, 1024}}, false, RulerButton::nudge_down});
INSTANTIATE_TEST_SUITE_P(Sway, OnTwoOutputs, both_layouts, layout_name);
INSTANTIATE_TEST_SUITE_P(Sway, OnUnpluggableOutputs, both_layouts, layout_name);

}  // namespace
}  // namespace ruler::sway_tests
