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

#include "tests/window/ruler_under_test.h"
#include "tests/window/window_test_support.h"

namespace ruler::wine_tests {

inline constexpr Size test_screen{1024, 768};

using window_tests::centre_of;
using window_tests::expect_layout_steps;
using window_tests::window_manager_name;
using window_tests::with_and_without_window_manager;

// Spanbar.exe, Dropbar.exe and the probe, in the Windows build's output.
std::string windows_program(const std::string& file_name);

struct WineLaunch {
    WineLaunch(std::string name, bool with_window_manager, std::string folder = {})
        : program(std::move(name)),
          window_manager(with_window_manager),
          working_directory(std::move(folder)) {}

    std::string program;  // "Spanbar" or "Dropbar"
    bool window_manager;
    std::string working_directory;  // empty: the test's own
};

class RulerUnderWine : public window_tests::RulerUnderTest {
public:
    // Throws when the server, Wine or the ruler's window does not come up.
    explicit RulerUnderWine(const WineLaunch& launch);
    // Ends every program of the Wine prefix, the ruler's sibling too.
    ~RulerUnderWine() override;

    // The probe's standard output; nullopt when it failed.
    std::optional<std::string> probe(const std::vector<std::string>& arguments) const;
    // "key value" lines of `window_probe window PROGRAM`; empty while there is
    // not exactly one such ruler.
    std::map<std::string, std::string> facts(const std::string& program) const;
    std::map<std::string, std::string> facts() const { return facts(program_); }

    // The bounds of `program`'s one ruler as Windows gives them; nullopt while
    // there is not exactly one.
    std::optional<Rect> bounds_of(const std::string& program) const;
    Rect bounds() const override { return bounds_of(program_).value_or(Rect{}); }
    // The ruler's own X window, found anew: a stay-on-top switch replaces it.
    std::optional<Window> x_window() const;

    // Also says where Windows and X put a ruler whose face does not show.
    ::testing::AssertionResult shows(const TForm& mirror) const override;

private:
    std::string program_;
};

}  // namespace ruler::wine_tests
