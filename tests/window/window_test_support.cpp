#include "tests/window/window_test_support.h"

#include <cstdlib>

#include "tests/window/driver/screen_capture.h"

namespace ruler::window_tests {

Point centre_of(const TBitBtn& button) {
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

void mirror_click(TRulerForm& mirror, RulerButton which) {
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

::testing::AssertionResult centred_on(Size screen, Rect window) {
    const int left = window.left, right = screen.width - window.right;
    const int top = window.top, bottom = screen.height - window.bottom;
    const bool centred = left >= 0 && right >= 0 && top >= 0 && bottom >= 0 &&
                         std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
    if (centred) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "margins left " << left << ", right " << right
                                         << ", top " << top << ", bottom " << bottom;
}

std::string window_manager_name(const ::testing::TestParamInfo<bool>& param_info) {
    return param_info.param ? "WithWindowManager" : "WithoutWindowManager";
}

}  // namespace ruler::window_tests
