// The sibling button: each ruler starts the other from its own folder, hands
// it nothing of its own, leaves no zombie, and runs nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "ruler-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool process_exists(pid_t pid) { return fs::exists("/proc/" + std::to_string(pid)); }

std::string read_file(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class Form>
void expect_starts_sibling(const char* executable, const char* sibling_title, Size sibling_size) {
    RulerOnScreen ruler({executable, false});
    Mirror<Form> mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    ruler.click_button(mirror, RulerButton::sibling);

    const auto sibling = window_driver::wait_for_window_by_title(ruler.x, sibling_title);
    ASSERT_TRUE(sibling) << sibling_title << " showed no window";
    const auto sibling_pid = window_driver::window_pid(ruler.x, *sibling);
    ASSERT_TRUE(sibling_pid);
    EXPECT_NE(*sibling_pid, ruler.process.pid());
    const Rect bounds = window_driver::window_bounds(ruler.x, *sibling);
    EXPECT_EQ((Size{bounds.width(), bounds.height()}), sibling_size);

    // Once the sibling ends, the ruler that started it reaps it.
    kill(*sibling_pid, SIGTERM);
    EXPECT_TRUE(window_driver::wait_until([&] { return !process_exists(*sibling_pid); }))
        << "the ended sibling stays a zombie";
    EXPECT_TRUE(ruler.shows(mirror));
}

TEST(SiblingStart, SpanbarStartsDropbarFromItsOwnFolder) {
    expect_starts_sibling<spanbar::TForm1>(SPANBAR_EXECUTABLE, "Dropbar", {51, 331});
}

TEST(SiblingStart, DropbarStartsSpanbarFromItsOwnFolder) {
    expect_starts_sibling<dropbar::TForm1>(DROPBAR_EXECUTABLE, "Spanbar", {579, 51});
}

TEST(SiblingStart, EachPressStartsOneMore) {
    RulerOnScreen ruler({SPANBAR_EXECUTABLE, false});
    Mirror<spanbar::TForm1> mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    const auto sibling_pids = [&] {
        std::set<pid_t> pids;
        window_driver::find_window(ruler.x, [&](Window window) {
            const auto pid = window_driver::window_pid(ruler.x, window);
            if (pid && *pid != ruler.process.pid()) pids.insert(*pid);
            return false;  // look at every window
        });
        return pids;
    };
    // Out of the way of the siblings, which start centred.
    const Point start = ruler.position();
    const Point face = ruler.on_screen({60, 10});
    ruler.pointer.drag(face, {face.x - start.x + 10, face.y - start.y + 10});
    ASSERT_TRUE(ruler.stands_at({10, 10}));
    ruler.click_button(mirror, RulerButton::sibling);
    ASSERT_TRUE(window_driver::wait_until([&] { return sibling_pids().size() == 1; }));
    ruler.click_button(mirror, RulerButton::sibling);
    EXPECT_TRUE(window_driver::wait_until([&] { return sibling_pids().size() == 2; }));
    for (const pid_t pid : sibling_pids()) kill(pid, SIGTERM);
}

// A Ctrl-C or a closed terminal meant for the ruler must not end its sibling.
TEST(SiblingStart, TheSiblingRunsInASessionOfItsOwn) {
    RulerOnScreen ruler({SPANBAR_EXECUTABLE, false});
    spanbar::TForm1 mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    ruler.click_button(mirror, RulerButton::sibling);
    const auto sibling = window_driver::wait_for_window_by_title(ruler.x, "Dropbar");
    ASSERT_TRUE(sibling) << "Dropbar showed no window";
    const auto sibling_pid = window_driver::window_pid(ruler.x, *sibling);
    ASSERT_TRUE(sibling_pid);
    EXPECT_EQ(getsid(*sibling_pid), *sibling_pid);
    EXPECT_EQ(getpgid(*sibling_pid), *sibling_pid);
    EXPECT_NE(getpgid(*sibling_pid), getpgid(ruler.process.pid()));
    kill(*sibling_pid, SIGTERM);
}

TEST(SiblingStart, TheSiblingInheritsNoDescriptorBlockedSignalOrIgnoredSignal) {
    TempFolder folder;
    fs::copy_file(SPANBAR_EXECUTABLE, folder.path() / "Spanbar");
    fs::copy_file(INHERITANCE_PROBE_EXECUTABLE, folder.path() / "Dropbar");
    const fs::path report = folder.path() / "report";
    RulerOnScreen ruler(
        {(folder.path() / "Spanbar").string(), false, "", {{"PROBE_REPORT", report.string()}}});
    Mirror<spanbar::TForm1> mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    ruler.click_button(mirror, RulerButton::sibling);

    ASSERT_TRUE(window_driver::wait_until([&] {
        return read_file(report).find("ignored") != std::string::npos;
    })) << "the sibling did not start";
    // The C library reserves signals 32 and 33 for itself: no program can reset them.
    EXPECT_EQ(read_file(report), "fd 0\nfd 1\nfd 2\nblocked 0\nignored 0\n");
}

TEST(SiblingStart, AMissingSiblingRunsNoSameNamedFileElsewhereAndLeavesTheRulerUsable) {
    TempFolder program_folder;
    TempFolder current_folder;
    fs::copy_file(SPANBAR_EXECUTABLE, program_folder.path() / "Spanbar");
    const fs::path impostor = current_folder.path() / "Dropbar";
    const fs::path ran = current_folder.path() / "impostor-ran";
    std::ofstream(impostor) << "#!/bin/sh\ntouch '" << ran.string() << "'\n";
    fs::permissions(impostor, fs::perms::owner_all);
    const std::string path = current_folder.path().string() + ":" + std::getenv("PATH");

    RulerOnScreen ruler({(program_folder.path() / "Spanbar").string(),
                         false,
                         current_folder.path().string(),
                         {{"PATH", path}}});
    Mirror<spanbar::TForm1> mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    ruler.click_button(mirror, RulerButton::sibling);
    ruler.click_button(mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler.stands_at({start.x + 1, start.y}));
    EXPECT_TRUE(ruler.shows(mirror));
    // Time for a wrongly started impostor to leave its mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(ran));
    EXPECT_FALSE(ruler.process.wait_for_exit(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace ruler::window_tests
