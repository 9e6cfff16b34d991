// The X11 programs without their X server: lost under them, or none at all.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

using window_driver::generous_timeout;

::testing::AssertionResult ended_with(window_driver::ChildProcess& process, int code) {
    // Waits no longer than the timeout, so a ruler that hangs becomes a failed assertion and does
    // not block the whole run.
    const auto status = process.wait_for_exit(generous_timeout);
    if (!status) return ::testing::AssertionFailure() << "still running after 10 s";
    // Death by signal is reported apart from a wrong exit code, as the code means nothing in that
    // case.
    if (!status->exited) {
        return ::testing::AssertionFailure()
               << "ended by signal " << status->signal << (status->core_dumped ? " (core)" : "");
    }
    if (status->code != code) return ::testing::AssertionFailure() << "exit code " << status->code;
    return ::testing::AssertionSuccess();
}

bool one_line(const std::string& text) {
    // Exactly one newline is allowed, at the very end. An empty text is refused first, since both
    // sides of the comparison would be npos for it.
    return !text.empty() && text.find('\n') == text.size() - 1;
}

// Below the driver, whose own connection a lost server would take down.
TEST(LostXServer, EndsWithOneLineAndExitCodeOne) {
    window_driver::XServer server;
    window_driver::ChildProcess ruler({{x11_without_window_manager().executable(spanbar_program())},
                                       {{"DISPLAY", server.display()}},
                                       {},
                                       {}});
    {
        // Closed before the server goes: a lost server would end this test too.
        const window_driver::XConnection x(server.display());
        // Only a ruler whose window exists is known to have reached the server, which is what
        // makes the kill below a loss.
        ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, ruler.pid()));
    }
    server.kill_server();
    EXPECT_TRUE(ended_with(ruler, 1));
    const std::string said = ruler.error_output();
    EXPECT_TRUE(one_line(said)) << said;
    // The line must name the display that was lost, not merely say that something failed.
    EXPECT_NE(said.find(server.display()), std::string::npos) << said;
}

// A server that hangs under running rulers: it answers nothing more, not even
// the requests a ruler sends as it closes.
TEST(StoppedXServer, AnEndingSignalStillEndsTheRulerWithStatusZero) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    window_driver::XServer server;
    std::vector<std::unique_ptr<window_driver::ChildProcess>> rulers;
    {
        // This connection is closed before the server is stopped, because closing a display waits
        // for the server's answer and would hang.
        const window_driver::XConnection x(server.display());
        for (const int signal : signals) {
            // SIGINT goes to the dropbar program and the other two signals to the spanbar program,
            // so both are covered by three processes.
            const Program& program = signal == SIGINT ? dropbar_program() : spanbar_program();
            rulers.push_back(std::make_unique<window_driver::ChildProcess>(
                window_driver::LaunchOptions{{x11_without_window_manager().executable(program)},
                                             {{"DISPLAY", server.display()}},
                                             {},
                                             {}}));
            ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, rulers.back()->pid()));
        }
    }
    server.stop_server();
    // Ruler i gets signal i, in the order they were started. All signals are sent before the first
    // wait, so the rulers end side by side.
    for (std::size_t i = 0; i < rulers.size(); ++i) rulers[i]->send_signal(signals[i]);
    for (std::size_t i = 0; i < rulers.size(); ++i) {
        // The expectations here do not leave the test on failure, so the server is resumed below
        // in either case.
        EXPECT_TRUE(ended_with(*rulers[i], 0)) << "signal " << signals[i];
        EXPECT_EQ(rulers[i]->error_output(), "") << "signal " << signals[i];
    }
    // Resumed only after the last ruler was waited for: a server that answered earlier would let
    // them close in the ordinary way.
    server.resume_server();
}

// A display number whose server socket does not exist.
std::string unused_display() {
    for (int number = 900;; ++number) {
        const std::string n = std::to_string(number);
        // Either file marks the number as taken, so a lock left without a socket also moves the
        // search on to the next one.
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
    // The first case looks for the display in quotation marks, the second for the variable's name,
    // as there is no value to show.
    const Case cases[] = {{unused, "\"" + unused + "\""}, {std::nullopt, "DISPLAY"}};
    for (const Case& c : cases) {
        window_driver::ChildProcess process(
            {{x11_without_window_manager().executable(spanbar_program())},
             {{"DISPLAY", c.display}},
             {},
             {}});
        EXPECT_TRUE(ended_with(process, 1)) << c.named;
        const std::string said = process.error_output();
        // One line rules out both silence and a longer report, whichever display was tried.
        EXPECT_TRUE(one_line(said)) << said;
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace ruler::window_tests
