// Both rulers natively on a headless sway, as layer surfaces: placement, face,
// nudges, drags, switches, ending, and an output of scale 2.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/sway/driver/full_screen_window.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/sway/ruler_on_sway.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::sway_tests {
namespace {

class OnSway : public ::testing::TestWithParam<Program> {
protected:
    RulerOnSway ruler{GetParam()};
};

TEST_P(OnSway, StartsCentredOnTheOutputShowingItsComposedFace) { EXPECT_TRUE(ruler.shows_face()); }

TEST_P(OnSway, NudgesMoveOnePixelPerClick) {
    struct Nudge {
        RulerButton button;
        Point step;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}},
                            {RulerButton::nudge_down, {0, 1}},
                            {RulerButton::nudge_down, {0, 1}}};
    ASSERT_TRUE(ruler.shows_face());
    for (const Nudge& nudge : nudges) {
        ruler.click_button(nudge.button);
        ruler.at = {ruler.at.x + nudge.step.x, ruler.at.y + nudge.step.y};
        EXPECT_TRUE(ruler.shows_face()) << "after BitBtn" << static_cast<int>(nudge.button);
    }
}

// A slow glide, and a press, one motion and the release sent at once: both
// end where the button was released, and nudges start there.
TEST_P(OnSway, AFaceDragEndsWhereTheButtonIsReleased) {
    ASSERT_TRUE(ruler.shows_face());
    const Point grip = face_point(*ruler.mirror);
    const Point from = ruler.on_output(grip);
    ruler.pointer.drag(from, {from.x + 93, from.y - 141});
    ruler.at = {ruler.at.x + 93, ruler.at.y - 141};
    EXPECT_TRUE(ruler.shows_face()) << "after a slow drag";

    const Point again = ruler.on_output(grip);
    ruler.pointer.move_to(again);
    ruler.pointer.press();
    ruler.pointer.move_to({again.x - 200, again.y + 57});
    ruler.pointer.release();
    ruler.at = {ruler.at.x - 200, ruler.at.y + 57};
    EXPECT_TRUE(ruler.shows_face()) << "after a one-motion drag";

    ruler.click_button(RulerButton::nudge_right);
    ruler.at.x += 1;
    EXPECT_TRUE(ruler.shows_face()) << "after a nudge";
}

TEST_P(OnSway, TheLengthSwitchKeepsTheTopLeftCorner) {
    ASSERT_TRUE(ruler.shows_face());
    const Size before{ruler.mirror->Width(), ruler.mirror->Height()};
    ruler.click_button(RulerButton::length);
    ASSERT_NE((Size{ruler.mirror->Width(), ruler.mirror->Height()}), before);
    EXPECT_TRUE(ruler.shows_face()) << "switched";
    ruler.click_button(RulerButton::length);
    EXPECT_TRUE(ruler.shows_face()) << "switched back";
}

// The press keeps the pointer: its motion off the button and the release out
// there still reach the ruler, which then runs no command.
TEST_P(OnSway, APressOnAButtonMovedOffBeforeTheReleaseRunsNoCommand) {
    ASSERT_TRUE(ruler.shows_face());
    const Point on_switch = window_tests::centre_of(ruler.mirror->button(RulerButton::length));
    ruler.pointer.move_to(ruler.on_output(on_switch));
    ruler.pointer.press();
    const Size output = ruler.session.options().output;
    const Point far{output.width - 1 - ruler.at.x, output.height - 1 - ruler.at.y};
    ruler.pointer.move_to(ruler.on_output(far));
    ruler.pointer.release();
    ruler.mirror->activated();
    ruler.mirror->mouse_down(on_switch);
    ruler.mirror->mouse_move(far);
    ruler.mirror->mouse_up(far);
    EXPECT_TRUE(ruler.shows_face());
    // Input is taken in order: once this nudge shows, the release was handled.
    ruler.click_button(RulerButton::nudge_right);
    ruler.at.x += 1;
    EXPECT_TRUE(ruler.shows_face());
}

// On, the ruler shows over a full-screen window; off, it stays above ordinary
// windows but the full-screen one covers it.
TEST_P(OnSway, StayOnTopShowsOverAFullScreenWindowAndOffLetsItCover) {
    constexpr Rgb cover_colour{200, 30, 30};
    ASSERT_TRUE(ruler.shows_face());
    {
        sway_driver::FullScreenWindow cover(ruler.session.socket_path(), cover_colour);
        EXPECT_TRUE(ruler.hidden_behind(cover_colour)) << "off at the start";
    }
    ASSERT_TRUE(ruler.shows_face()) << "uncovered";
    ruler.click_button(RulerButton::stay_on_top);
    sway_driver::FullScreenWindow cover(ruler.session.socket_path(), cover_colour);
    EXPECT_TRUE(ruler.shows_face()) << "on";
    ruler.click_button(RulerButton::stay_on_top);
    EXPECT_TRUE(ruler.hidden_behind(cover_colour)) << "off again";
}

// The sibling starts beside the program and, like it, on the compositor.
TEST_P(OnSway, TheSiblingButtonStartsTheOtherRulerCentred) {
    ASSERT_TRUE(ruler.shows_face());
    // Out of the way of the sibling's centred place.
    const Point from = ruler.on_output(face_point(*ruler.mirror));
    ruler.pointer.drag(from, {from.x - ruler.at.x + 20, from.y - ruler.at.y + 20});
    ruler.at = {20, 20};
    ASSERT_TRUE(ruler.shows_face());
    ruler.click_button(RulerButton::sibling);
    const Program sibling =
        GetParam().name == std::string("Spanbar") ? dropbar_program() : spanbar_program();
    const auto sibling_mirror = sibling.mirror();
    EXPECT_TRUE(ruler.shows_face_of(*sibling_mirror, ruler.centred(*sibling_mirror)))
        << sibling.name;
}

TEST_P(OnSway, TheQuitButtonEndsWithExitCodeZero) {
    ASSERT_TRUE(ruler.shows_face());
    ruler.click_button(RulerButton::quit);
    EXPECT_TRUE(exits_with(ruler.process, 0));
    EXPECT_EQ(ruler.process.error_output(), "");
}

class Signalled : public ::testing::TestWithParam<Program> {};

TEST_P(Signalled, EndingSignalsEndWithExitCodeZero) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        RulerOnSway signalled{GetParam()};
        ASSERT_TRUE(signalled.shows_face());
        signalled.process.send_signal(signal);
        EXPECT_TRUE(exits_with(signalled.process, 0)) << "signal " << signal;
    }
}

TEST_P(OnSway, TheCompositorGoneEndsWithOneLineAndExitCodeOne) {
    ASSERT_TRUE(ruler.shows_face());
    ruler.session.kill_compositor();
    EXPECT_TRUE(exits_with(ruler.process, 1));
    const std::string said = ruler.process.error_output();
    EXPECT_EQ(said.find(std::string(GetParam().name) + ": lost the Wayland compositor"), 0u)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

class OnScaledSway : public ::testing::TestWithParam<Program> {
protected:
    RulerOnSway ruler{GetParam(), {{800, 600}, 2}};
};

// Each ruler pixel a 2 x 2 block of its colour, and a nudge one logical pixel.
TEST_P(OnScaledSway, EveryPixelIsATwoByTwoBlockAndANudgeOneLogicalPixel) {
    EXPECT_TRUE(ruler.shows_face());
    ruler.click_button(RulerButton::nudge_right);
    ruler.at.x += 1;
    EXPECT_TRUE(ruler.shows_face()) << "nudged";
}

const auto both_programs = ::testing::Values(spanbar_program(), dropbar_program());
INSTANTIATE_TEST_SUITE_P(Sway, OnSway, both_programs, program_name);
INSTANTIATE_TEST_SUITE_P(Sway, Signalled, both_programs, program_name);
INSTANTIATE_TEST_SUITE_P(Sway, OnScaledSway, both_programs, program_name);

}  // namespace
}  // namespace ruler::sway_tests
