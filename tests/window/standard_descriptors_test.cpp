// Descriptors: a ruler hands its sibling the standard three and nothing more,
// whatever it was given itself, and never lets its X connection take 0-2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "spanbar/form1.h"
#include "tests/window/driver/pointer.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, which lets the test poll for the report.
std::string read_file(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What one of a process's descriptors is open on; empty when it is closed.
std::string descriptor_target(pid_t pid, int fd) {
    // With an error code the call does not throw, so a closed descriptor or an ended process comes
    // back as an empty string.
    std::error_code error;
    const fs::path target =
        fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
    return error ? std::string() : target.string();
}

// Hands the ruler an extra descriptor 7, clicks its sibling button, and reads from the probe
// standing in for Dropbar which descriptors were passed on.
TEST(StandardDescriptors, TheSiblingGetsNoDescriptorTheRulerWasHandedBeyondTheStandardThree) {
    // The process id keeps runs at the same time apart, and overwriting copes with a folder left
    // by an earlier process of the same id.
    const fs::path folder =
        fs::temp_directory_path() / ("ruler-fd-test-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(x11_without_window_manager().executable(spanbar_program()), folder / "Spanbar",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(INHERITANCE_PROBE_EXECUTABLE, folder / "Dropbar",
                  fs::copy_options::overwrite_existing);
    const fs::path report = folder / "report";
    // Closing on exec keeps the test's own descriptor from slipping into children under its own
    // number; the ruler is meant to get it only as number 7, through the launch options.
    const int extra = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(extra, 0);
    {
        // The block ends the lifetime of the ruler, the connection and the server, in that order,
        // before the folder they use is removed.
        window_driver::XServer server;
        window_driver::XConnection x(server.display());
        window_driver::LaunchOptions options = x11_launch({spanbar_program(),
                                                           {},
                                                           {{"PROBE_REPORT", report.string()}},
                                                           (folder / "Spanbar").string()},
                                                          server.display());
        options.descriptors = {{extra, 7}};
        window_driver::ChildProcess ruler(options);
        const auto window = window_driver::wait_for_window_by_pid(x, ruler.pid());
        ASSERT_TRUE(window) << "Spanbar showed no window";
        // Without this check the test would mean little: a ruler that never had descriptor 7 could
        // not pass it on.
        EXPECT_EQ(descriptor_target(ruler.pid(), 7), "/dev/null") << "the ruler was handed nothing";

        // This form is never shown. It is created only to learn where the sibling button lies, and
        // its coordinates are added to those of the real window.
        spanbar::TForm1 mirror;
        mirror.FormCreate();
        const TBitBtn& sibling = mirror.button(RulerButton::sibling);
        const Rect bounds = window_driver::window_bounds(x, *window);
        // Aims at the middle of the button: with the window at 222 and a button 20 wide at 100,
        // the click falls at x 332.
        window_driver::Pointer(x).click({bounds.left + sibling.Left() + sibling.Width() / 2,
                                         bounds.top + sibling.Top() + sibling.Height() / 2});
        EXPECT_TRUE(window_driver::wait_until([&] {
            return read_file(report).find("ignored") != std::string::npos;
        })) << "the sibling did not start";
        // Cutting at the word blocked leaves only the descriptor lines, so the signal lines play
        // no part in this comparison.
        EXPECT_EQ(read_file(report).substr(0, read_file(report).find("blocked")),
                  "fd 0\nfd 1\nfd 2\n");
    }
    close(extra);
    fs::remove_all(folder);
}

// Started from a shell that closed some of 0-2, the ruler finds /dev/null
// there and leaves the ones it was given alone.
TEST(StandardDescriptors, ClosedStandardDescriptorsAreOpenOnDevNull) {
    // The flag at index n says whether the redirections close descriptor n.
    struct Case {
        const char* redirections;
        bool closed[3];
    };
    const Case cases[] = {
        {">&- 2>&-", {false, true, true}},
        {"<&-", {true, false, false}},
        {"<&- >&- 2>&-", {true, true, true}},
    };
    // One server serves all the cases, which is why each ruler is looked up by its pid and not by
    // its title.
    window_driver::XServer server;
    window_driver::XConnection x(server.display());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redirections);
        window_driver::LaunchOptions options = x11_launch({spanbar_program()}, server.display());
        // The shell takes the first word after the command text as $0, so the program's path needs
        // no quoting inside the script. The list is built before it is assigned, so argv[0] still
        // reads the old path; any further arguments are dropped.
        options.argv = {"/bin/sh", "-c", std::string("exec \"$0\" ") + c.redirections,
                        options.argv[0]};
        window_driver::ChildProcess ruler(options);
        // The shell's exec keeps the process.
        ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, ruler.pid()))
            << "Spanbar showed no window";
        for (int fd = 0; fd <= 2; ++fd) {
            const std::string target = descriptor_target(ruler.pid(), fd);
            // Among the descriptors left open only 2 is checked, which happens in the second case
            // alone; there the ruler must keep the file it was given and not replace it with
            // /dev/null.
            if (c.closed[fd]) {
                EXPECT_EQ(target, "/dev/null") << "descriptor " << fd;
            } else if (fd == 2) {
                // The test's file for the ruler's standard error.
                EXPECT_NE(target.find("window-driver-stderr"), std::string::npos) << target;
            }
        }
    }
}

}  // namespace
}  // namespace ruler::window_tests
