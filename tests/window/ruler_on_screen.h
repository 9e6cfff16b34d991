// One ruler program running on a private X server, driven and read back as a
// user would, beside a form in this process that hears the same clicks and
// composes what the screen must show.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {

// Tall enough for every ruler to grow in place: a window manager may push a
// window that grows past the screen's edge back onto it.
inline constexpr Size test_screen{1280, 1024};

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct RulerLaunch {
    RulerLaunch(std::string program, bool with_window_manager, std::string folder = {},
                Environment variables = {})
        : executable(std::move(program)),
          window_manager(with_window_manager),
          working_directory(std::move(folder)),
          environment(std::move(variables)) {}

    std::string executable;
    bool window_manager;
    std::string working_directory;  // empty: the test's own
    Environment environment;        // on top of the test's own
};

class RulerOnScreen {
public:
    // Throws when the server, the window manager or the ruler's window does not come up.
    explicit RulerOnScreen(const RulerLaunch& launch);

    Rect bounds() const;
    Point position() const { return {bounds().left, bounds().top}; }
    Point on_screen(Point client) const;

    // Clicks a button of the ruler and of the mirror form alike.
    void click_button(TRulerForm& mirror, RulerButton which);
    void double_click_button(TRulerForm& mirror, RulerButton which);

    // Waits until the window has the mirror's size and shows its composed face.
    ::testing::AssertionResult shows(const TForm& mirror) const;
    // Waits until the window stands at `at`.
    ::testing::AssertionResult stands_at(Point at) const;

    window_driver::XServer server;
    window_driver::XConnection x;
    window_driver::Pointer pointer;
    window_driver::ChildProcess process;
    Window window;
};

// A length or scale switch and the window size it must leave.
struct LayoutStep {
    RulerButton button;
    Size size;
};

// Clicks each switch in turn: after each, the window has the step's size with
// its left and top kept, and shows the mirror's composed face.
void expect_layout_steps(RulerOnScreen& ruler, TRulerForm& mirror,
                         std::initializer_list<LayoutStep> steps);

}  // namespace ruler::window_tests
