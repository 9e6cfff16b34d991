// What every window test shares: a mirror form in the test's own process that
// hears the same clicks as the ruler under test, so that its composed face is
// what the screen must show, and the checks of what an X screen shows.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/window/driver/wait.h"

namespace window_driver {
class XConnection;
}

namespace ruler::window_tests {

// A program's form in the test's own process, created as the program creates its own.
template <class Form>
struct Mirror : Form {
    Mirror() { this->FormCreate(); }
};

Point centre_of(const TBitBtn& button);
// Tells the mirror form of a click, as the ruler's window tells its own.
void mirror_click(TRulerForm& mirror, RulerButton which);

// A point of the face, where a press drags the ruler: near its start, or
// near its far end.
Point face_point(const TRulerForm& form, bool near_end = false);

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
// Where a window of `size` stands centred in `area`, the odd pixel to the
// right and below.
Rect centred_in(Rect area, Size size);

}  // namespace ruler::window_tests
