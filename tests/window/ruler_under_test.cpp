/*
 * Builds the user's gestures and the waiting checks from the few primitives a driver supplies,
 * such as pointer steps, bounds and screen captures. Clicks go to the real window and then to a
 * mirror form, whose composed face is what the screen is compared with. The two must therefore
 * have received the same clicks before a check. Checks look again until they hold or the driver's
 * patience runs out.
 */
#include "tests/window/ruler_under_test.h"

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
std::string alone_mark(const Driver& driver) { return driver.runs_alone() ? RUN_ALONE_MARKER : ""; }

void RulerUnderTest::click(Point at) {
    move_to(at);
    press();
    release();
}

void RulerUnderTest::double_click(Point at) {
    click(at);
    click(at);
}

void RulerUnderTest::drag(Point from, Point to) {
    move_to(from);
    press();
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target. For a
        // distance of 57, the first step moves 7 and the eighth 57, whereas dividing first would
        // stop at 56.
        move_to({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
    release();
}

std::string RulerUnderTest::face_difference(const Bitmap& seen, const Bitmap& face) const {
    if (seen == face) return {};
    return window_driver::first_difference(seen, face);
}

Point RulerUnderTest::position() const {
    const Rect now = bounds();
    return {now.left, now.top};
}

Point RulerUnderTest::on_screen(Point client) const {
    const Rect now = bounds();
    return {now.left + client.x, now.top + client.y};
}

void RulerUnderTest::click_button(TRulerForm& mirror, RulerButton which) {
    // The click point comes from the mirror's layout, so the mirror must hear the click only
    // afterwards: a switch may change that layout.
    click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
}

void RulerUnderTest::double_click_button(TRulerForm& mirror, RulerButton which) {
    // The point is worked out once, so both clicks hit the same spot on the screen even if the
    // first one moves the window.
    double_click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
    mirror_click(mirror, which);
}

::testing::AssertionResult RulerUnderTest::shows(const TForm& mirror) const {
    // Composed once, before the wait: the mirror must already be in its final state, while the
    // screen is captured anew at each look.
    const Bitmap face = mirror.compose(colors());
    std::string difference;
    const bool same = window_driver::wait_until(
        [&] {
            difference = face_difference(face_shown(), face);
            return difference.empty();
        },
        patience_);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the screen does not show the composed face: " << difference;
}

::testing::AssertionResult RulerUnderTest::stands_at(Point at) const {
    return window_stands_at([this] { return bounds(); }, at, patience_);
}

::testing::AssertionResult RulerUnderTest::stands_centred() const {
    const Rect area = centring_area();
    Rect seen;
    const bool centred = window_driver::wait_until(
        [&] {
            seen = bounds();
            // A window without bounds never counts as centred. The wanted place is worked out from
            // the window's own current size, so a wrong size is not noticed here.
            return !seen.empty() && seen == centred_in(area, {seen.width(), seen.height()});
        },
        patience_);
    if (centred) return ::testing::AssertionSuccess();
    // Uses the bounds of the last look, so the message describes what made the wait fail.
    const Rect wanted = centred_in(area, {seen.width(), seen.height()});
    return ::testing::AssertionFailure()
           << "the window stands at (" << seen.left << "," << seen.top << "), not centred at ("
           << wanted.left << "," << wanted.top << ")";
}

::testing::AssertionResult RulerUnderTest::shows_at(const TForm& mirror, Point at) const {
    // A window in the wrong place fails here at once, without also waiting for its face.
    if (auto standing = stands_at(at); !standing) return standing;
    return shows(mirror);
}

::testing::AssertionResult RulerUnderTest::exits_with(int code) {
    const auto status = wait_for_exit();
    if (!status) return ::testing::AssertionFailure() << "still running";
    // A program ended by a signal has no exit code to compare, so this is settled first.
    if (!status->exited) return ::testing::AssertionFailure() << "signal " << status->signal;
    if (status->code != code) {
        return ::testing::AssertionFailure()
               << "exit code " << status->code << ": " << error_output();
    }
    return ::testing::AssertionSuccess();
}

void expect_layout_steps(RulerUnderTest& ruler, TRulerForm& mirror,
                         const std::vector<LayoutStep>& steps) {
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
    // fatal failures. The starting position is read after this wait, when the window is known to
    // be up.
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    for (const LayoutStep& step : steps) {
        ruler.click_button(mirror, step.button);
        // This checks the mirror alone; the comparison of faces that follows carries the size over
        // to the real window.
        ASSERT_EQ((Size{mirror.Width(), mirror.Height()}), step.size);
        EXPECT_TRUE(ruler.shows(mirror)) << "after BitBtn" << static_cast<int>(step.button);
        // Its size was checked with the face; a look at where it stands may
        // come back empty while Windows is busy, so it is waited for.
        EXPECT_TRUE(ruler.stands_at(start)) << "after BitBtn" << static_cast<int>(step.button);
    }
}

}  // namespace ruler::window_tests
