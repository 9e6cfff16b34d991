// The horizontal ruler as a real window: placement, face, layout states,
// nudges, drags and presses, with and without a window manager.
#include <gtest/gtest.h>

#include <vector>

#include "spanbar/form1.h"
#include "spanbar/program_art.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/ruler_on_screen.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/Xutil.h>

namespace ruler::window_tests {
namespace {

// Each test gets a freshly started ruler and a mirror form in the test's own process, from which
// the expected face is composed. The parameter says whether a window manager runs.
class SpanbarWindow : public ::testing::TestWithParam<bool> {
protected:
    RulerOnScreen ruler{{SPANBAR_EXECUTABLE, GetParam()}};
    Mirror<spanbar::TForm1> mirror;
};

TEST_P(SpanbarWindow, StartsCentredBorderlessAndActiveShowingItsComposedFace) {
    // Integer division drops a half pixel: on a screen of 1024 by 768 the corner would be (222,
    // 358), from 445 / 2 and 717 / 2.
    const Point centred{(test_screen.width - 579) / 2, (test_screen.height - 51) / 2};
    EXPECT_TRUE(ruler.stands_at(centred));
    EXPECT_EQ(ruler.bounds(), Rect::at(centred, {579, 51}));
    // No frame: whatever holds the window on the root is exactly as large.
    const Window top_level = window_driver::top_level_of(ruler.x, ruler.window);
    EXPECT_EQ(window_driver::window_bounds(ruler.x, top_level), ruler.bounds());
    EXPECT_TRUE(ruler.shows(mirror));
    // Focus is given by the server or the window manager in its own time, so it is polled and not
    // read once.
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler.x) == ruler.window; }));
}

TEST_P(SpanbarWindow, NamesItselfForTheDesktopAndCarriesItsIcon) {
    EXPECT_EQ(ruler.x.text_property(ruler.window, "WM_NAME"), "Spanbar");
    EXPECT_EQ(ruler.x.text_property(ruler.window, "_NET_WM_NAME"), "Spanbar");
    EXPECT_EQ(ruler.x.list_property(ruler.window, "_NET_WM_PID"),
              std::vector<unsigned long>{static_cast<unsigned long>(ruler.process.pid())});
    // Xlib allocates both strings of the hint, and the caller must release each with XFree. The
    // comparison is an EXPECT, so a wrong class still reaches the two frees.
    XClassHint class_hint{};
    ASSERT_TRUE(XGetClassHint(ruler.x.get(), ruler.window, &class_hint));
    EXPECT_STREQ(class_hint.res_class, "Spanbar");
    XFree(class_hint.res_name);
    XFree(class_hint.res_class);

    const Bitmap icon = spanbar::program_icon();
    const auto argb = ruler.x.list_property(ruler.window, "_NET_WM_ICON");
    // The property holds the width, the height and then the pixels row by row, 258 values here.
    // This must be an ASSERT, because the loop below indexes up to 257.
    ASSERT_EQ(argb.size(), 2u + 16u * 16u);
    EXPECT_EQ(argb[0], 16u);
    EXPECT_EQ(argb[1], 16u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The pixel at x 3, y 2 is value 2 + 2 * 16 + 3 = 37.
            const unsigned long seen = argb[2 + static_cast<std::size_t>(y * 16 + x)];
            const Rgb p = icon.pixel(x, y);
            // Each value is packed as alpha, red, green, blue, with alpha always full: a colour of
            // 200, 30, 90 becomes 0xffc81e5a.
            EXPECT_EQ(seen, 0xff000000ul | static_cast<unsigned long>(p.r) << 16 |
                                static_cast<unsigned long>(p.g) << 8 | p.b)
                << x << ", " << y;
        }
    }
}

TEST_P(SpanbarWindow, EveryLayoutStateShowsItsComposedFaceWithLeftAndTopKept) {
    // Each step names the button to click and the size expected after it. Clicking length and
    // scale in turn passes through all four combinations and ends at the starting size, so the
    // order of the steps matters: each builds on the state the one before it left.
    expect_layout_steps(ruler, mirror,
                        {
                            {RulerButton::length, {745, 51}},  // lengthened numbered scale
                            {RulerButton::scale, {800, 59}},   // lengthened pixel scale
                            {RulerButton::length, {500, 59}},  // short pixel scale
                            {RulerButton::scale, {579, 51}},   // back to the start
                        });
}

TEST_P(SpanbarWindow, NudgesMoveOnePixelPerClickAndTwoPerDoubleClick) {
    struct Nudge {
        RulerButton button;
        Point step;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}},
                            {RulerButton::nudge_down, {0, 1}}};
    ASSERT_TRUE(ruler.shows(mirror));
    // The expected place adds up over the whole loop instead of starting afresh for each button.
    // Left takes x down by 1 and then 2, right brings it back by 3, and up and down do the same
    // for y, so the ruler ends where it began.
    Point expected = ruler.position();
    for (const Nudge& nudge : nudges) {
        ruler.click_button(mirror, nudge.button);
        expected = {expected.x + nudge.step.x, expected.y + nudge.step.y};
        EXPECT_TRUE(ruler.stands_at(expected))
            << "click on BitBtn" << static_cast<int>(nudge.button);
        ruler.double_click_button(mirror, nudge.button);
        expected = {expected.x + 2 * nudge.step.x, expected.y + 2 * nudge.step.y};
        EXPECT_TRUE(ruler.stands_at(expected))
            << "double click on BitBtn" << static_cast<int>(nudge.button);
    }
    // The nudges may move the window but not resize it.
    EXPECT_EQ((Size{ruler.bounds().width(), ruler.bounds().height()}), (Size{579, 51}));
    EXPECT_TRUE(ruler.shows(mirror));
}

TEST_P(SpanbarWindow, AFaceDragMovesByThePointersDistanceAndNudgesStartThere) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    const Point face_point{60, 10};
    const Point from = ruler.on_screen(face_point);
    // The two distances differ in size and sign, so swapped or reversed axes would show. The ruler
    // lands at start plus (93, -141), and the nudge that follows takes it to start plus (94,
    // -141), which proves it counts from the dragged place.
    ruler.pointer.drag(from, {from.x + 93, from.y - 141});
    const Point dragged{start.x + 93, start.y - 141};
    EXPECT_TRUE(ruler.stands_at(dragged));
    ruler.click_button(mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler.stands_at({dragged.x + 1, dragged.y}));
    EXPECT_TRUE(ruler.shows(mirror));
}

// Plays the same press and release on the real ruler and on the mirror, comparing the two after
// each half. The pointer acts only on the screen, so the mirror's events are given to it by hand.
TEST_P(SpanbarWindow, AButtonHeldDownLooksPressedAndRunsItsCommandOnRelease) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point on_switch = centre_of(*mirror.BitBtn8);
    const Bitmap up = mirror.compose(fixed_system_colors);
    ruler.pointer.move_to(ruler.on_screen(on_switch));
    ruler.pointer.press();
    mirror.activated();
    mirror.mouse_down(on_switch);
    // Guards the next check: if the pressed face were composed like the raised one, a ruler that
    // ignored the press would match it too.
    ASSERT_NE(mirror.compose(fixed_system_colors), up);
    EXPECT_TRUE(ruler.shows(mirror)) << "held down";
    ruler.pointer.release();
    mirror.mouse_up(on_switch);
    // BitBtn8 is the length switch, so 745 shows that the mirror ran its command on release; the
    // real ruler must then show that longer face.
    ASSERT_EQ(mirror.Width(), 745);
    EXPECT_TRUE(ruler.shows(mirror)) << "released";
}

TEST_P(SpanbarWindow, APressOnAButtonMovedOffBeforeTheReleaseRunsNoCommand) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    ruler.pointer.move_to(ruler.on_screen(centre_of(*mirror.BitBtn8)));
    ruler.pointer.press();
    // A y of 200 lies well below the 51-pixel-high ruler. X keeps sending pointer events to the
    // window where the button went down, so the ruler still gets this release from outside its
    // bounds.
    ruler.pointer.move_to(ruler.on_screen({centre_of(*mirror.BitBtn8).x, 200}));
    ruler.pointer.release();
    // Input is taken in order: once this nudge shows, the release was handled.
    ruler.click_button(mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler.stands_at({start.x + 1, start.y}));
    // Had the length command run, the width would now be 745.
    EXPECT_EQ((Size{ruler.bounds().width(), ruler.bounds().height()}), (Size{579, 51}));
    EXPECT_TRUE(ruler.shows(mirror));
}

TEST_P(SpanbarWindow, AClickOnTheInactiveRulerActivatesItAndRunsItsCommand) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    window_driver::PlainWindow other(ruler.x, {10, 10, 110, 60}, {0, 90, 200});
    other.bring_to_front();
    // The other window must really hold the focus first; otherwise the focus check at the end
    // could pass without the click having activated anything.
    ASSERT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler.x) == other.id(); }));
    // A single click has to do both jobs: the one-pixel move shows that it was not used up by the
    // activation.
    ruler.click_button(mirror, RulerButton::nudge_down);
    EXPECT_TRUE(ruler.stands_at({start.x, start.y + 1}));
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler.x) == ruler.window; }));
    EXPECT_TRUE(ruler.shows(mirror));
}

INSTANTIATE_TEST_SUITE_P(X11, SpanbarWindow, with_and_without_window_manager(),
                         window_manager_name);

}  // namespace
}  // namespace ruler::window_tests
