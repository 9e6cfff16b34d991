// Both programs as the Debian package ships them, stripped and unpacked into a
// folder of their own: each starts, shows its face, and starts the other from
// that same folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "dropbar/form1.h"
#include "ruler/system_colors.h"
#include "spanbar/form1.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

const fs::path programs = fs::path(UNPACKED_PACKAGE) / "usr/bin";

// Form and SiblingForm run inside the test as mirrors: they supply the picture each real program
// should show and the place of the button to click. The server is declared first, so it outlives
// the connection and the process that use it.
template <class Form, class SiblingForm>
void expect_starts_with_sibling(const std::string& program, const std::string& sibling) {
    ASSERT_TRUE(fs::exists(programs / program)) << "the package holds no usr/bin/" << program;
    window_driver::XServer server({{1280, 1024}, false});
    window_driver::XConnection x(server.display());
    window_driver::Pointer pointer(x);
    window_driver::ChildProcess process(
        {{(programs / program).string()}, {{"DISPLAY", server.display()}}, {}, {}});
    const auto window = window_driver::wait_for_window_by_pid(x, process.pid());
    ASSERT_TRUE(window) << program << " showed no window; it said: " << process.error_output();
    // Asks for the bounds anew at each call, so a window that moves is still compared and clicked
    // in the right place.
    const WindowBounds bounds = [&] { return window_driver::window_bounds(x, *window); };
    Form mirror;
    // The create handler must run before the mirror is composed, as it changes the form: Dropbar
    // narrows itself there.
    mirror.FormCreate();
    ASSERT_TRUE(screen_shows(x, bounds, mirror.compose(fixed_system_colors)));

    const Point button = centre_of(mirror.button(RulerButton::sibling));
    // The mirror's button lies relative to the form, so the window's corner is added to reach the
    // screen.
    pointer.click({bounds().left + button.x, bounds().top + button.y});
    const auto sibling_window = window_driver::wait_for_window_by_title(x, sibling);
    ASSERT_TRUE(sibling_window) << program << " started no " << sibling;
    const auto sibling_pid = window_driver::window_pid(x, *sibling_window);
    ASSERT_TRUE(sibling_pid);
    // The link names the file the process really runs, with symbolic links resolved, so the
    // expected path is made canonical too. A sibling started from another folder fails here even
    // if it looks the same.
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(*sibling_pid) + "/exe"),
              fs::canonical(programs / sibling));
    SiblingForm sibling_mirror;
    sibling_mirror.FormCreate();
    EXPECT_TRUE(screen_shows(
        x, [&] { return window_driver::window_bounds(x, *sibling_window); },
        sibling_mirror.compose(fixed_system_colors)));
    // The program started the sibling, not the test, so no ChildProcess here owns it and it is
    // ended by its pid.
    kill(*sibling_pid, SIGTERM);
}

TEST(UnpackedPackage, SpanbarStartsAndStartsDropbarBesideIt) {
    expect_starts_with_sibling<spanbar::TForm1, dropbar::TForm1>("Spanbar", "Dropbar");
}

// The other direction needs its own run, since each program has its own sibling button and its own
// form to compare.
TEST(UnpackedPackage, DropbarStartsAndStartsSpanbarBesideIt) {
    expect_starts_with_sibling<dropbar::TForm1, spanbar::TForm1>("Dropbar", "Spanbar");
}

}  // namespace
}  // namespace ruler::window_tests
