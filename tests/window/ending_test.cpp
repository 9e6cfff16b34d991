// Every way a ruler ends: its quit button, a close request, signals, its window
// destroyed by another client, a lost X server and no X server at all.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "spanbar/form1.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

using window_driver::ExitStatus;
using window_driver::generous_timeout;

::testing::AssertionResult ended_with(window_driver::ChildProcess& process, int code) {
    // An empty result means the wait ran out, so it is tested before anything in the status is
    // read.
    const auto status = process.wait_for_exit(generous_timeout);
    if (!status) return ::testing::AssertionFailure() << "still running after 10 s";
    // A process ended by a signal has no exit code to compare, hence this check comes before the
    // one on the code.
    if (!status->exited) {
        return ::testing::AssertionFailure()
               << "ended by signal " << status->signal << (status->core_dumped ? " (core)" : "");
    }
    if (status->code != code) return ::testing::AssertionFailure() << "exit code " << status->code;
    return ::testing::AssertionSuccess();
}

bool one_line(const std::string& text) {
    // The first newline must also be the last character: "a\n" passes, while "a" and "a\nb\n"
    // fail. The empty check is needed because size() - 1 would wrap round to npos, which is also
    // what find returns there, and an empty text would pass.
    return !text.empty() && text.find('\n') == text.size() - 1;
}

// One way to end a ruler. The name becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct Ending {
    const char* name;
    std::function<void(RulerOnScreen&, spanbar::TForm1&)> end;
};

class EndingWith : public ::testing::TestWithParam<std::tuple<Ending, bool>> {};

TEST_P(EndingWith, ExitCodeZero) {
    const auto& [ending, window_manager] = GetParam();
    RulerOnScreen ruler({SPANBAR_EXECUTABLE, window_manager});
    Mirror<spanbar::TForm1> mirror;
    // The ending is applied only once the face is shown, so it meets a running ruler and not one
    // still starting up.
    ASSERT_TRUE(ruler.shows(mirror));
    ending.end(ruler, mirror);
    EXPECT_TRUE(ended_with(ruler.process, 0)) << ruler.process.error_output();
    // An orderly end is also a silent one: a message on the error output fails the test even if
    // the exit code is zero.
    EXPECT_EQ(ruler.process.error_output(), "");
}

const Ending endings[] = {
    {"QuitButton",
     [](RulerOnScreen& r, spanbar::TForm1& m) { r.click_button(m, RulerButton::quit); }},
    {"CloseRequest",
     [](RulerOnScreen& r, spanbar::TForm1&) { window_driver::request_close(r.x, r.window); }},
    {"Sigterm", [](RulerOnScreen& r, spanbar::TForm1&) { r.process.send_signal(SIGTERM); }},
    {"Sigint", [](RulerOnScreen& r, spanbar::TForm1&) { r.process.send_signal(SIGINT); }},
    // The terminal it was started from closes.
    {"Sighup", [](RulerOnScreen& r, spanbar::TForm1&) { r.process.send_signal(SIGHUP); }},
    // As some desktop tools do to windows they do not own.
    {"WindowDestroyedByAnotherClient",
     [](RulerOnScreen& r, spanbar::TForm1&) {
         XDestroyWindow(r.x.get(), r.window);
         // Xlib only queues the destroy request. XSync sends it and waits until the server has
         // handled it; otherwise the ruler might not lose its window before the wait for its exit
         // begins.
         XSync(r.x.get(), False);
     }},
};

std::string ending_name(const ::testing::TestParamInfo<std::tuple<Ending, bool>>& param_info) {
    const auto& [ending, window_manager] = param_info.param;
    // The shared naming function takes the info of a suite with a bool alone, so one is made from
    // that half of the pair and the same index.
    return ending.name + window_manager_name({window_manager, param_info.index});
}

INSTANTIATE_TEST_SUITE_P(X11, EndingWith,
                         ::testing::Combine(::testing::ValuesIn(endings),
                                            with_and_without_window_manager()),
                         ending_name);

TEST(LostXServer, EndsWithOneLineAndExitCodeOne) {
    // A server of this test's own, because it gets killed. Declared before the ruler, it is also
    // destroyed after it.
    window_driver::XServer server;
    window_driver::ChildProcess ruler(
        {{SPANBAR_EXECUTABLE}, {{"DISPLAY", server.display()}}, {}, {}});
    {
        // Closed before the server goes: a lost server would end this test too.
        const window_driver::XConnection x(server.display());
        // Waiting for the window proves that the ruler had connected. Killing the server earlier
        // could test a failed start instead of a lost connection.
        ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, ruler.pid()));
    }
    server.kill_server();
    EXPECT_TRUE(ended_with(ruler, 1));
    const std::string said = ruler.error_output();
    EXPECT_TRUE(one_line(said)) << said;
    EXPECT_NE(said.find(server.display()), std::string::npos) << said;
}

// A display number whose server socket does not exist.
std::string unused_display() {
    // Counts up from 900 until neither a socket nor a lock file carries the number: if only 900 is
    // in use, the result is ":901".
    for (int number = 900;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) &&
            !std::filesystem::exists("/tmp/.X" + n + "-lock")) {
            return ":" + n;
        }
    }
}

TEST(NoXServer, SaysWhichDisplayItTriedInOneLineAndExitsWithOne) {
    struct Case {
        std::optional<std::string> display;
        std::string named;
    };
    const std::string unused = unused_display();
    // With a display given, the message must quote it, as in ":900" with its quotation marks. With
    // none there is nothing to quote, and the message must name the variable.
    const Case cases[] = {{unused, "\"" + unused + "\""}, {std::nullopt, "DISPLAY"}};
    for (const Case& c : cases) {
        window_driver::ChildProcess process(
            {{SPANBAR_EXECUTABLE}, {{"DISPLAY", c.display}}, {}, {}});
        // Waiting for the end first means that the output read below is all the process had to
        // say.
        EXPECT_TRUE(ended_with(process, 1)) << c.named;
        const std::string said = process.error_output();
        EXPECT_TRUE(one_line(said)) << said;
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace ruler::window_tests
