// One ruler program on a private X server, driven and read back as a user
// would, beside a mirror form in this process that hears the same clicks and
// composes what the screen must show. The X11 programs and the Windows
// programs under Wine differ only in how they start and where the window is.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "ruler/system_colors.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

namespace ruler::window_tests {

class RulerUnderTest {
public:
    virtual ~RulerUnderTest() = default;

    // The window's bounds on the screen.
    virtual Rect bounds() const = 0;
    Point position() const;
    Point on_screen(Point client) const;

    // Clicks a button of the ruler and of the mirror form alike.
    void click_button(TRulerForm& mirror, RulerButton which);
    void double_click_button(TRulerForm& mirror, RulerButton which);

    // Waits until the window has the mirror's size and shows its face composed
    // with `colors`.
    virtual ::testing::AssertionResult shows(const TForm& mirror) const;
    // Waits until the window stands at `at`.
    ::testing::AssertionResult stands_at(Point at) const;
    // Waits until the window lies whole on the screen, centred to a pixel.
    ::testing::AssertionResult stands_centred() const;

    window_driver::XServer server;
    window_driver::XConnection x;
    window_driver::Pointer pointer;
    window_driver::ChildProcess process;
    SystemColors colors = fixed_system_colors;

protected:
    using Launch = std::function<window_driver::LaunchOptions(const std::string& display)>;
    // Starts the server, then the program `launch` makes for its display; each
    // look at the window waits at most `patience`.
    RulerUnderTest(window_driver::XServerOptions screen, const Launch& launch,
                   std::chrono::milliseconds patience);
    // The program's top-level window, by its pid; throws, saying why, when none comes.
    static Window window_of(const window_driver::XConnection& x,
                            window_driver::ChildProcess& process);

private:
    const std::chrono::milliseconds patience_;
    const Size screen_;
};

// A length or scale switch and the window size it must leave.
struct LayoutStep {
    RulerButton button;
    Size size;
};

// Clicks each switch in turn: after each, the window has the step's size with
// its left and top kept, and shows the mirror's composed face.
void expect_layout_steps(RulerUnderTest& ruler, TRulerForm& mirror,
                         const std::vector<LayoutStep>& steps);

}  // namespace ruler::window_tests
