// One ruler program on a private headless sway, driven through the virtual
// pointer and read back through screencopy, beside a mirror form in this
// process that hears the same clicks and composes what the output must show.
// A layer surface cannot be asked where it is: the test knows where the
// ruler must stand and checks that the output shows its face exactly there.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "tests/sway/driver/sway_session.h"
#include "tests/sway/driver/virtual_keyboard.h"
#include "tests/sway/driver/virtual_pointer.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/program.h"

namespace ruler::sway_tests {

using window_tests::dropbar_program;
using window_tests::Program;
using window_tests::program_name;
using window_tests::spanbar_program;

class RulerOnSway {
public:
    // Variables for the program beyond the compositor's; one without a value is removed.
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Starts sway, the virtual pointer and keyboard, then the program; throws
    // when any of them does not come up.
    explicit RulerOnSway(const Program& program, sway_driver::SwayOptions options = {},
                         const Environment& extra_environment = {});

    // Where the core centres a window of the form's size on the output.
    Point centred(const TForm& form) const;
    Point on_output(Point client) const { return {at.x + client.x, at.y + client.y}; }
    // Clicks a button of the ruler and of the mirror alike.
    void click_button(RulerButton which);
    // Waits until the output shows the mirror's face at `at`, each face pixel
    // a block of the output's scale. The pointer leaves for a corner first.
    ::testing::AssertionResult shows_face() { return shows_face_of(*mirror, at); }
    // The same for another program's form, standing at `where`.
    ::testing::AssertionResult shows_face_of(const TForm& form, Point where);
    // Waits until the outputs show the part of the mirror's face at `at`
    // that lies in `visible`, a rectangle on the desktop.
    ::testing::AssertionResult shows_face_within(Rect visible);
    // Waits until the outputs show only `colour` in `area`.
    ::testing::AssertionResult shows_only(Rect area, Rgb colour);

    sway_driver::SwaySession session;
    sway_driver::VirtualPointer pointer;
    sway_driver::VirtualKeyboard keyboard;
    std::unique_ptr<TRulerForm> mirror;
    window_driver::ChildProcess process;
    // Where the ruler must stand, kept by the test.
    Point at;

private:
    // Waits until the output shows `expected` (device pixels) at `where`.
    ::testing::AssertionResult output_shows(const Bitmap& expected, Point where);
};

// A point of the face, where a press drags the ruler: near its start, or
// near its far end.
Point face_point(const TRulerForm& form, bool near_end = false);

// Waits until the program ends with exit code `code`.
::testing::AssertionResult exits_with(window_driver::ChildProcess& process, int code);

// The ruler's own picture blown up: each pixel a scale x scale block.
Bitmap scaled(const Bitmap& face, int scale);

}  // namespace ruler::sway_tests
