// What the window tests of the X11 programs and of the Windows programs under
// Wine share: a mirror form in the test's own process that hears the same
// clicks as the ruler under test, so that its composed face is what the screen
// must show, the checks of what the screen shows, and the names of the two
// window-manager variants.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/x_connection.h"

namespace ruler::window_tests {

// A program's form in the test's own process, created as the program creates its own.
template <class Form>
struct Mirror : Form {
    Mirror() { this->FormCreate(); }
};

Point centre_of(const TBitBtn& button);
// Tells the mirror form of a click, as the ruler's window tells its own.
void mirror_click(TRulerForm& mirror, RulerButton which);

// Where the window under test is on the screen, asked anew at each look.
using WindowBounds = std::function<Rect()>;

// Waits until the screen shows `expected` where the window is; a failure
// names the first pixel that differs.
::testing::AssertionResult screen_shows(
    const window_driver::XConnection& x, const WindowBounds& bounds, const Bitmap& expected,
    std::chrono::milliseconds timeout = window_driver::generous_timeout);
// Waits until the window's top-left corner stands at `at`.
::testing::AssertionResult window_stands_at(
    const WindowBounds& bounds, Point at,
    std::chrono::milliseconds timeout = window_driver::generous_timeout);
// Whether `window` lies whole on the screen with margins on opposite sides
// that differ by a pixel at most.
::testing::AssertionResult centred_on(Size screen, Rect window);

// Test suites run with and without a window manager; this names the two.
inline constexpr auto with_and_without_window_manager = [] {
    return ::testing::Values(true, false);
};
std::string window_manager_name(const ::testing::TestParamInfo<bool>& param_info);

}  // namespace ruler::window_tests
