// One Windows ruler, the 64-bit build, run by wine64 on a private X server
// and driven with synthetic input like the X11 programs. The window probe, run
// under the same Wine, reads what only Windows knows: the system colours, the
// window's styles and its owner.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "ruler/system_colors.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::wine_tests {

inline constexpr Size test_screen{1024, 768};

using window_tests::centre_of;
using window_tests::window_manager_name;
using window_tests::with_and_without_window_manager;

// Spanbar.exe, Dropbar.exe and the probe, in the Windows build's output.
std::string windows_program(const std::string& file_name);

struct WineLaunch {
    WineLaunch(std::string name, bool with_window_manager, std::string folder = {})
        : program(std::move(name)),
          window_manager(with_window_manager),
          working_directory(std::move(folder)) {}

    std::string program;            // "Spanbar" or "Dropbar"
    bool window_manager;
    std::string working_directory;  // empty: the test's own
};

class RulerUnderWine {
public:
    // Throws when the server, Wine or the ruler's window does not come up.
    explicit RulerUnderWine(const WineLaunch& launch);
    // Ends every program of the Wine prefix, the ruler's sibling too.
    ~RulerUnderWine();

    // The probe's standard output; nullopt when it failed.
    std::optional<std::string> probe(const std::vector<std::string>& arguments) const;
    // "key value" lines of `window_probe window PROGRAM`; empty while there is
    // not exactly one such ruler.
    std::map<std::string, std::string> facts(const std::string& program) const;
    std::map<std::string, std::string> facts() const { return facts(program_); }

    // The window's bounds on the screen, as Windows gives them.
    Rect bounds() const;
    Point on_screen(Point client) const;
    // The ruler's own X window, found anew: a stay-on-top switch replaces it.
    std::optional<Window> x_window() const;

    // Clicks a button of the ruler and of the mirror form alike.
    void click_button(TRulerForm& mirror, RulerButton which);
    // Waits until the window has the mirror's size and shows its face composed
    // with the colours Wine reports.
    ::testing::AssertionResult shows(const TForm& mirror) const;
    // Waits until the window stands at `at`.
    ::testing::AssertionResult stands_at(Point at) const;

    window_driver::XServer server;
    window_driver::XConnection x;
    window_driver::Pointer pointer;
    window_driver::ChildProcess process;
    SystemColors colors;

private:
    std::string program_;
};

}  // namespace ruler::wine_tests
