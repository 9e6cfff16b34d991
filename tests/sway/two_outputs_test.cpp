// Both rulers on a headless sway with two outputs, Spanbar's second output
// to the right of the first, Dropbar's below it, so that each crosses along
// its length. A layer surface shows on one output only: a drag ends on the
// output under the pointer, a nudge puts the ruler on the output holding most
// of it, and a ruler whose output goes moves onto one that remains.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>

#include "ruler/form/application.h"
#include "ruler/form/ruler_form.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/sway/sway_driver.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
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
        : ruler(SwayDriver({{1280, 1024}, 1, {GetParam().second}, unpluggable})
                    .start_own({*GetParam().program})),
          mirror(GetParam().program->mirror()) {}

    const TwoOutputs& layout() const { return GetParam(); }
    Rect second() const { return Rect::at(layout().second.position, layout().second.size); }
    // Along the ruler's length, where the outputs meet.
    int edge() const { return layout().side_by_side ? first_output.right : first_output.bottom; }
    int along(Point point) const { return layout().side_by_side ? point.x : point.y; }
    int length() const { return layout().side_by_side ? mirror->Width() : mirror->Height(); }
    // `point` with its coordinate along the ruler's length set to `value`.
    Point with_along(Point point, int value) const {
        return layout().side_by_side ? Point{value, point.y} : Point{point.x, value};
    }
    Rect ruler_area() const { return Rect::at(at, {mirror->Width(), mirror->Height()}); }
    Rgb background() { return sway_driver::capture(ruler->session(), {2, 2, 3, 3}).pixel(0, 0); }
    Point on_output(Point client) const { return {at.x + client.x, at.y + client.y}; }
    ::testing::AssertionResult shows_face() const { return ruler->shows_face_at(*mirror, at); }
    // Waits until the output shows `expected` (device pixels) over `area`.
    ::testing::AssertionResult output_shows(Rect area, const Bitmap& expected) const {
        Bitmap seen;
        if (window_driver::wait_until([&] { return (seen = ruler->screen(area)) == expected; })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the output does not show what it should at " << area.left << ", " << area.top
               << ": " << window_driver::first_difference(seen, expected);
    }
    // The part of the mirror's face at `at` that lies in `visible`.
    ::testing::AssertionResult shows_face_within(Rect visible) const {
        const Rect part = ruler_area().intersect(visible);
        if (part.empty()) return ::testing::AssertionFailure() << "no part of the ruler lies there";
        const int scale = ruler->session().scale_at({part.left, part.top});
        const Bitmap face = scaled(mirror->compose(ruler->colors()), scale);
        Bitmap expected(part.width() * scale, part.height() * scale);
        expected.blit(face, {(at.x - part.left) * scale, (at.y - part.top) * scale},
                      expected.bounds());
        return output_shows(part, expected);
    }
    ::testing::AssertionResult shows_only(Rect area, Rgb colour) const {
        const int scale = ruler->session().scale_at({area.left, area.top});
        return output_shows(area, Bitmap(area.width() * scale, area.height() * scale, colour));
    }

    // Drags the ruler by `grip` until its start lies at `start` along its
    // length, across it where it is.
    void drag_start_to(Point grip, int start) {
        const Point from = on_output(grip);
        const Point to = with_along(at, start);
        ruler->drag(from, {from.x + to.x - at.x, from.y + to.y - at.y});
        at = to;
    }
    // The part of the ruler on `shown` is its face; the part on `hidden`
    // shows what lies behind it.
    void expect_shown_on(Rect shown, Rect hidden, Rgb behind, const char* when) {
        EXPECT_TRUE(shows_face_within(shown)) << when;
        const Rect cut = ruler_area().intersect(hidden);
        if (!cut.empty()) {
            EXPECT_TRUE(shows_only(cut, behind)) << when << ", cut off";
        }
    }
    // Clicks a button of the ruler standing at `at` and of the mirror alike.
    void click_button(RulerButton which) {
        ruler->click(on_output(centre_of(mirror->button(which))));
        mirror_click(*mirror, which);
    }

    std::unique_ptr<SwayRuler> ruler;
    std::unique_ptr<TRulerForm> mirror;
    // Where the ruler must stand, kept by the test: a ruler cut off by an
    // output's edge shows only in part.
    Point at = centred_position({first_output.width(), first_output.height()},
                                {mirror->Width(), mirror->Height()});
};

TEST_P(OnTwoOutputs, ADragEndsOnTheOutputUnderThePointer) {
    const Rgb behind = background();
    ASSERT_TRUE(shows_face());
    const Point near_start = face_point(*mirror);
    const Point near_end = face_point(*mirror, true);

    // Most of it on the second output, the pointer still on the first.
    drag_start_to(near_start, edge() - along(near_start) - 10);
    ASSERT_GT(2 * (along(at) + length() - edge()), length());
    expect_shown_on(first_output, second(), behind, "the pointer on the first output");

    const Rect left_behind = ruler_area();
    drag_start_to(near_start, edge() + 40);
    expect_shown_on(second(), first_output, behind, "wholly on the second output");
    EXPECT_TRUE(shows_only(left_behind.intersect(first_output), behind)) << "where it was";
    click_button(layout().nudge_across);
    at = with_along(at, along(at) + 1);
    EXPECT_TRUE(shows_face()) << "nudged on the second output";

    // Most of it back on the first output, the pointer on the second.
    drag_start_to(near_end, edge() + 10 - along(near_end));
    ASSERT_LT(2 * (along(at) + length() - edge()), length());
    expect_shown_on(second(), first_output, behind, "the pointer on the second output");
}

// As on X11 the window moves one pixel on the desktop; it shows on the
// output that then holds most of it.
TEST_P(OnTwoOutputs, ANudgeAcrossTheMiddleTakesTheRulerToTheOtherOutput) {
    const Rgb behind = background();
    ASSERT_TRUE(shows_face());
    const Point grip = face_point(*mirror);
    // Half of it, or a pixel less, on the second output.
    drag_start_to(grip, (2 * edge() - length()) / 2);
    const Point button = on_output(centre_of(
        mirror->button(layout().nudge_across == RulerButton::nudge_right ? RulerButton::nudge_left
                                                                         : RulerButton::nudge_up)));
    ASSERT_LT(along(button), edge()) << "the nudges stay on the first output";
    expect_shown_on(first_output, second(), behind, "half and half");

    click_button(layout().nudge_across);
    at = with_along(at, along(at) + 1);
    expect_shown_on(second(), first_output, behind, "a pixel more on the second");
}

// As on X11, where a window keeps its place on the desktop when the
// monitors are arranged anew.
TEST_P(OnTwoOutputs, AnOutputMovedOnTheDesktopLeavesTheRulerWhereItWas) {
    ASSERT_TRUE(shows_face());
    drag_start_to(face_point(*mirror), edge() + 40);
    ASSERT_TRUE(shows_face()) << "on the second output";
    const Point moved{second().left + (layout().side_by_side ? 0 : 30),
                      second().top + (layout().side_by_side ? 30 : 0)};
    ruler->session().command("output " + ruler->session().output_name(2) + " position " +
                             std::to_string(moved.x) + " " + std::to_string(moved.y));
    ruler->pointer().set_desktop(first_output.unite(Rect::at(moved, layout().second.size)));
    EXPECT_TRUE(shows_face());
}

class OnUnpluggableOutputs : public OnTwoOutputs {
protected:
    OnUnpluggableOutputs() : OnTwoOutputs(true) {}
};

// The second output goes under the ruler: it moves into the first, as
// little as it must, and goes on working there.
TEST_P(OnUnpluggableOutputs, ARulerWhoseOutputGoesMovesOntoTheOtherAndStillWorks) {
    ASSERT_TRUE(shows_face());
    drag_start_to(face_point(*mirror), edge() + 40);
    ASSERT_TRUE(shows_face()) << "on the second output";

    ruler->session().unplug(ruler->session().output_name(2));
    ruler->pointer().set_desktop(first_output);
    at = with_along(at, edge() - length());
    EXPECT_TRUE(shows_face()) << "moved onto the first output";
    click_button(RulerButton::nudge_up);
    at.y -= 1;
    EXPECT_TRUE(shows_face()) << "nudged there";

    ruler->send_signal(SIGTERM);
    EXPECT_TRUE(ruler->exits_with(0));
}

// With no output left it waits, and shows on the first that comes.
TEST_P(OnUnpluggableOutputs, WithNoOutputLeftTheRulerWaitsForOne) {
    ASSERT_TRUE(shows_face());
    ruler->session().unplug(ruler->session().output_name(1));
    ruler->session().unplug(ruler->session().output_name(2));
    ASSERT_TRUE(ruler->running()) << ruler->error_output();
    ruler->session().plug({{0, 0}, {first_output.width(), first_output.height()}});
    ruler->pointer().set_desktop(first_output);
    // Clamped into the second output, then into the new one.
    Point on_second{std::max(at.x, second().left), std::max(at.y, second().top)};
    on_second = {std::min(on_second.x, second().right - mirror->Width()),
                 std::min(on_second.y, second().bottom - mirror->Height())};
    at = {std::min(on_second.x, first_output.right - mirror->Width()),
          std::min(on_second.y, first_output.bottom - mirror->Height())};
    EXPECT_TRUE(shows_face()) << "on the output that came";
    click_button(RulerButton::nudge_up);
    at.y -= 1;
    EXPECT_TRUE(shows_face()) << "nudged there";
    ruler->send_signal(SIGTERM);
    EXPECT_TRUE(ruler->exits_with(0));
}

const auto both_layouts = ::testing::Values(
    TwoOutputs{&spanbar_program(), {{1280, 0}, {1024, 768}}, true, RulerButton::nudge_right},
    TwoOutputs{&dropbar_program(), {{0, 1024}, {1280, 1024}}, false, RulerButton::nudge_down});
INSTANTIATE_TEST_SUITE_P(Sway, OnTwoOutputs, both_layouts, layout_name);
INSTANTIATE_TEST_SUITE_P(Sway, OnUnpluggableOutputs, both_layouts, layout_name);

}  // namespace
}  // namespace ruler::window_tests
