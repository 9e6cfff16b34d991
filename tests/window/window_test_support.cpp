/*
 * Replays clicks on a mirror form, and polls an X screen until it shows the expected face or the
 * window stands where it should. Both checks ask for the window's bounds anew at each look, since
 * it may move meanwhile, and keep the last look for the failure text. The other functions work out
 * the points and places the tests aim at.
 */
#include "tests/window/window_test_support.h"

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/x_connection.h"

namespace ruler::window_tests {

Point centre_of(const TBitBtn& button) {
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

void mirror_click(TRulerForm& mirror, RulerButton which) {
    // Taken once, before the form hears anything, so that press and release fall on the same point
    // and make a click, not a drag.
    const Point at = centre_of(mirror.button(which));
    mirror.activated();
    mirror.mouse_down(at);
    mirror.mouse_up(at);
}

::testing::AssertionResult screen_shows(const window_driver::XConnection& x,
                                        const WindowBounds& bounds, const Bitmap& expected,
                                        std::chrono::milliseconds timeout) {
    Bitmap seen;
    const bool same = window_driver::wait_until(
        [&] {
            seen = window_driver::capture(x, bounds());
            return seen == expected;
        },
        timeout);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen does not show the composed face: "
                                         << window_driver::first_difference(seen, expected);
}

::testing::AssertionResult window_stands_at(const WindowBounds& bounds, Point at,
                                            std::chrono::milliseconds timeout) {
    Point seen;
    const bool there = window_driver::wait_until(
        [&] {
            const Rect now = bounds();
            return (seen = {now.left, now.top}) == at;
        },
        timeout);
    if (there) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window stands at (" << seen.x << "," << seen.y
                                         << "), not at (" << at.x << "," << at.y << ")";
}

Point face_point(const TRulerForm& form, bool near_end) {
    // Tries every third pixel, row by row, from 2 pixels inside the edge. With `near_end` the same
    // walk starts at the opposite corner: in a form 600 wide, x = 2 becomes 597.
    for (int y = 2; y < form.Height(); y += 3) {
        for (int x = 2; x < form.Width(); x += 3) {
            const Point point =
                near_end ? Point{form.Width() - 1 - x, form.Height() - 1 - y} : Point{x, y};
            if (form.WMNCHitTest(point) == HitArea::face) return point;
        }
    }
    ADD_FAILURE() << "the form has no face to drag by";
    return {};
}

Rect centred_in(Rect area, Size size) {
    // The halves round down: 600 in 1001 leaves 401, so 200 go to the left and 201 to the right.
    return Rect::at(
        {area.left + (area.width() - size.width) / 2, area.top + (area.height() - size.height) / 2},
        size);
}

}  // namespace ruler::window_tests
