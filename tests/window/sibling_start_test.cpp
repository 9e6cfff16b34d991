// What only an X11 sibling start shows: the ruler reaps its ended sibling,
// starts one more at each press, in a session of its own, hands it nothing of
// its own, and runs nothing else when the sibling is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

// A process that has ended but has not been waited for keeps its /proc entry, so this turns false
// only once its parent has reaped it.
bool process_exists(pid_t pid) { return fs::exists("/proc/" + std::to_string(pid)); }

// A file that does not exist yet reads as an empty string, so a caller can poll a report before
// its writer has created it.
std::string read_file(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The sibling's own process, which the ruler that started it reaps once it ends.
class SiblingReaped : public ::testing::TestWithParam<const Program*> {};

// Starts a sibling with a click, ends it from outside, and waits for its /proc entry to go. The
// ruler must notice the end by itself, as nothing more is clicked after the signal.
TEST_P(SiblingReaped, OnceItEnds) {
    const Program& program = *GetParam();
    const auto ruler = x11_without_window_manager().start_x11({program});
    const auto mirror = program.mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::sibling);

    std::optional<OtherRuler> sibling;
    ASSERT_TRUE(window_driver::wait_until([&] {
        sibling = ruler->other_ruler(sibling_of(program));
        return sibling.has_value();
    })) << sibling_of(program).name
        << " showed no window";
    // The pid is optional. Without this stop, the dereferences below would have no value to read,
    // and kill needs a real process id.
    ASSERT_TRUE(sibling->pid);
    // The signal must go to another process than the ruler, or the test would end the very program
    // it watches.
    EXPECT_NE(*sibling->pid, ruler->process().pid());
    kill(*sibling->pid, SIGTERM);
    EXPECT_TRUE(window_driver::wait_until([&] { return !process_exists(*sibling->pid); }))
        << "the ended sibling stays a zombie";
    // The ruler must outlive its sibling and still show its face, so reaping may not disturb it.
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(X11, SiblingReaped,
                         ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return std::string(param_info.param->name);
                         });

// Counts processes instead of windows, and waits for the first sibling before the second press, so
// that each press is seen to add exactly one.
TEST(SiblingStart, EachPressStartsOneMore) {
    const auto ruler = x11_without_window_manager().start_x11({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    const window_driver::XConnection& x = ruler->x();
    // The pids go into a set, so a sibling with several windows counts once. Windows without a pid
    // and the ruler's own windows are left out.
    const auto sibling_pids = [&] {
        std::set<pid_t> pids;
        window_driver::find_window(x, [&](Window window) {
            const auto pid = window_driver::window_pid(x, window);
            if (pid && *pid != ruler->process().pid()) pids.insert(*pid);
            return false;  // look at every window
        });
        return pids;
    };
    // Out of the way of the siblings, which start centred.
    const Point start = ruler->position();
    const Point face = ruler->on_screen({60, 10});
    // The window moves by the pointer's distance, so the target is chosen to land its corner on
    // (10, 10). From a start of (222, 358) the pointer travels by (-212, -348), and 222 - 212 and
    // 358 - 348 both give 10.
    ruler->drag(face, {face.x - start.x + 10, face.y - start.y + 10});
    ASSERT_TRUE(ruler->stands_at({10, 10}));
    ruler->click_button(*mirror, RulerButton::sibling);
    // Exactly one must be reached before the next press; otherwise two siblings from a single
    // press could pass for one from each.
    ASSERT_TRUE(window_driver::wait_until([&] { return sibling_pids().size() == 1; }));
    ruler->click_button(*mirror, RulerButton::sibling);
    EXPECT_TRUE(window_driver::wait_until([&] { return sibling_pids().size() == 2; }));
}

// A Ctrl-C or a closed terminal meant for the ruler must not end its sibling.
TEST(SiblingStart, TheSiblingRunsInASessionOfItsOwn) {
    const auto ruler = x11_without_window_manager().start_x11({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::sibling);
    const auto sibling = window_driver::wait_for_window_by_title(ruler->x(), "Dropbar");
    ASSERT_TRUE(sibling) << "Dropbar showed no window";
    const auto sibling_pid = window_driver::window_pid(ruler->x(), *sibling);
    ASSERT_TRUE(sibling_pid);
    // The leader of a session has its own pid as session id and as group id, so both equalities
    // hold only if the sibling leads a new session and did not just join another group.
    EXPECT_EQ(getsid(*sibling_pid), *sibling_pid);
    EXPECT_EQ(getpgid(*sibling_pid), *sibling_pid);
    EXPECT_NE(getpgid(*sibling_pid), getpgid(ruler->process().pid()));
}

// Puts a probe in the sibling's place: the ruler and the probe are copied into one folder, the
// probe under the name Dropbar, and the ruler's sibling button starts it. The probe finds the
// report's path in PROBE_REPORT, which reaches it through the ruler's environment.
TEST(SiblingStart, TheSiblingInheritsNoDescriptorBlockedSignalOrIgnoredSignal) {
    const window_driver::TemporaryFolder folder("ruler-test");
    const X11Driver& driver = x11_without_window_manager();
    fs::copy_file(driver.executable(spanbar_program()), folder.path() / "Spanbar");
    fs::copy_file(INHERITANCE_PROBE_EXECUTABLE, folder.path() / "Dropbar");
    const fs::path report = folder.path() / "report";
    const auto ruler = driver.start_x11({spanbar_program(),
                                         {},
                                         {{"PROBE_REPORT", report.string()}},
                                         (folder.path() / "Spanbar").string()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    ruler->click_button(*mirror, RulerButton::sibling);

    // The word stands in the last line of the expected report, so waiting for it lets the
    // descriptor and blocked lines arrive first.
    ASSERT_TRUE(window_driver::wait_until([&] {
        return read_file(report).find("ignored") != std::string::npos;
    })) << "the sibling did not start";
    // The C library reserves signals 32 and 33 for itself: no program can reset them.
    EXPECT_EQ(read_file(report), "fd 0\nfd 1\nfd 2\nblocked 0\nignored 0\n");
}

// The ruler stands alone in its folder, while a script named Dropbar lies both in the folder it is
// started in and at the front of PATH. Either way of looking beyond the ruler's own folder would
// run the script, which leaves a file behind as its mark.
TEST(SiblingStart, AMissingSiblingRunsNoSameNamedFileElsewhereAndLeavesTheRulerUsable) {
    const window_driver::TemporaryFolder program_folder("ruler-test");
    const window_driver::TemporaryFolder current_folder("ruler-test");
    const X11Driver& driver = x11_without_window_manager();
    fs::copy_file(driver.executable(spanbar_program()), program_folder.path() / "Spanbar");
    const fs::path impostor = current_folder.path() / "Dropbar";
    const fs::path ran = current_folder.path() / "impostor-ran";
    std::ofstream(impostor) << "#!/bin/sh\ntouch '" << ran.string() << "'\n";
    // The script must be executable; otherwise a wrong start would fail unnoticed and the test
    // would pass without showing anything.
    fs::permissions(impostor, fs::perms::owner_all);
    // The folder goes in front so that a search of PATH meets the script before any other file of
    // that name.
    const std::string path = current_folder.path().string() + ":" + std::getenv("PATH");

    const auto ruler = driver.start_x11({spanbar_program(),
                                         current_folder.path().string(),
                                         {{"PATH", path}},
                                         (program_folder.path() / "Spanbar").string()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    const Point start = ruler->position();
    ruler->click_button(*mirror, RulerButton::sibling);
    // The nudge comes after the failed start, so the one-pixel move shows that the ruler still
    // takes input and runs commands.
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at({start.x + 1, start.y}));
    EXPECT_TRUE(ruler->shows(*mirror));
    // Time for a wrongly started impostor to leave its mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(ran));
    // A failed start must end neither the ruler nor leave it replaced by another program.
    EXPECT_TRUE(ruler->running());
}

}  // namespace
}  // namespace ruler::window_tests
