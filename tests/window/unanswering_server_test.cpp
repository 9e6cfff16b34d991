// The Linux programs started against a display server that never answers as
// one (a hung server, a stalled forwarded display): an ending signal ends them
// at once, and by themselves they give it up within the bound, saying so in
// one line, or, given up as a compositor, open on the X server.
#include "tests/window/driver/unanswering_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/posix/server_answer.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/program.h"

namespace ruler::window_tests {
namespace {

using window_driver::ChildProcess;
using window_driver::Protocol;
using window_driver::Unanswering;
using window_driver::UnansweringServer;

// Given up by itself, with a margin for a loaded machine.
constexpr auto given_up_within =
    std::chrono::milliseconds(posix::server_answer_bound) + std::chrono::milliseconds(5000);

// Each loop over this array starts both programs against the same stand, so a server has to cope
// with several connections at once.
const Program* const programs[] = {&spanbar_program(), &dropbar_program()};

// A fake server and the rulers started against it, all at once: each waits
// out the bound in its own time.
struct Stand {
    // The server is given the folder's path as it is built, so `folder` must stay declared before
    // `server`: members are built in the order of their declaration, not in the order written
    // here.
    Stand(Protocol p, Unanswering h) : protocol(p), how(h), server(p, h, folder.path()) {}

    std::string describe() const {
        // Indexed by the enumerator's integer value, so the texts must stand in the order of
        // `Unanswering`, one for each enumerator. A new one without a text here would read past
        // the end of the array.
        const char* const hows[] = {"silent", "garbage", "long message", "refusing",
                                    "silent after its first answer"};
        return std::string(protocol == Protocol::x11 ? "X server " : "compositor ") +
               server.name() + ", " + hows[static_cast<int>(how)];
    }
    // Without the other kind of server, unless `display` names one.
    ChildProcess& start(const Program& program, std::optional<std::string> display = {}) {
        // On the X side `display` is ignored and no compositor is named. WAYLAND_SOCKET has no
        // value in either case, because libwayland takes an inherited socket before it looks at
        // WAYLAND_DISPLAY, and the ruler would then miss the fake server.
        const bool x11 = protocol == Protocol::x11;
        rulers.push_back(std::make_unique<ChildProcess>(window_driver::LaunchOptions{
            {program.executable},
            {{"DISPLAY", x11 ? std::optional(server.name()) : display},
             {"WAYLAND_DISPLAY", x11 ? std::nullopt : std::optional(server.name())},
             {"WAYLAND_SOCKET", std::nullopt}},
            {},
            {}}));
        // The reference stays good while more rulers are started: a growing vector moves the
        // pointers, not the processes they own.
        return *rulers.back();
    }
    // Counts connections over the whole stand, so it is called once every ruler has been started:
    // two programs with three signals each make it wait for six.
    bool all_connected() const {
        return window_driver::wait_until(
            [&] { return server.connections_taken() >= static_cast<int>(rulers.size()); });
    }

    Protocol protocol;
    Unanswering how;
    window_driver::TemporaryFolder folder{"unanswering"};
    UnansweringServer server;
    // Declared last and so destroyed first, while the server and its folder still exist.
    std::vector<std::unique_ptr<ChildProcess>> rulers;
};

// Makes one stand for each pairing of protocol and behaviour, the X servers first: two behaviours
// give four stands. Each is held by pointer, so its address stays the same as the vector grows.
std::vector<std::unique_ptr<Stand>> stands(const std::vector<Unanswering>& hows) {
    std::vector<std::unique_ptr<Stand>> made;
    for (const Protocol protocol : {Protocol::x11, Protocol::wayland}) {
        for (const Unanswering how : hows) made.push_back(std::make_unique<Stand>(protocol, how));
    }
    return made;
}

// The first newline must also be the last character: "abc\n" has it at 3, which is its size less
// one. Empty text needs its own check, because `find` gives npos there and 0 - 1 wraps round to
// the same value, so silence would pass as a line.
bool one_line(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(UnansweringServer, AnEndingSignalEndsTheWaitingRulerAtOnceWithStatusZero) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    auto waiting = stands({Unanswering::silent, Unanswering::long_message});
    for (auto& stand : waiting) {
        for (const Program* program : programs) {
            // One ruler for each signal, in the order of `signals`. Later loops rely on this to
            // find a ruler's signal from its index: ruler 4 is the second program's second, and 4
            // % 3 = 1 gives SIGINT.
            for (std::size_t i = 0; i < std::size(signals); ++i) stand->start(*program);
        }
    }
    for (auto& stand : waiting) {
        // Signals go out only once the rulers have connected; an earlier one would test the
        // program's start and not its wait for the server.
        ASSERT_TRUE(stand->all_connected()) << stand->describe();
        for (std::size_t i = 0; i < stand->rulers.size(); ++i) {
            stand->rulers[i]->send_signal(signals[i % std::size(signals)]);
        }
    }
    for (auto& stand : waiting) {
        for (std::size_t i = 0; i < stand->rulers.size(); ++i) {
            ChildProcess& ruler = *stand->rulers[i];
            const auto status = ruler.wait_for_exit(window_driver::generous_timeout);
            const std::string context =
                stand->describe() + ", signal " + std::to_string(signals[i % std::size(signals)]);
            ASSERT_TRUE(status.has_value()) << context;
            // A process killed by the signal's default action has no exit status of its own, so
            // this demands that the program catches the signal and ends by itself.
            EXPECT_TRUE(status->exited) << context << ": ended by signal " << status->signal;
            // Given up by the bound instead, it would end with 1.
            EXPECT_EQ(status->code, 0) << context << ": " << ruler.error_output();
            EXPECT_EQ(ruler.error_output(), "") << context;
        }
    }
}

TEST(UnansweringServer, ByItselfTheRulerGivesUpWithinTheBoundInOneLine) {
    // Eight stands with two programs each make sixteen rulers. All are started before the first is
    // waited for, so their waits overlap and the test takes about one bound and not sixteen.
    auto all = stands({Unanswering::silent, Unanswering::garbage, Unanswering::long_message,
                       Unanswering::silent_after_first_answer});
    for (auto& stand : all) {
        for (const Program* program : programs) stand->start(*program);
    }
    for (auto& stand : all) {
        for (auto& ruler : stand->rulers) {
            const auto status = ruler->wait_for_exit(given_up_within);
            ASSERT_TRUE(status.has_value()) << stand->describe() << ": still running";
            EXPECT_TRUE(status->exited && status->code == 1) << stand->describe();
            const std::string said = ruler->error_output();
            EXPECT_TRUE(one_line(said)) << stand->describe() << ": " << said;
            // The line must name the server in double quotes, so that a user can tell which
            // display was given up.
            EXPECT_NE(said.find("\"" + stand->server.name() + "\""), std::string::npos)
                << stand->describe() << ": " << said;
            // Garbage is an answer of a kind, so for it the wording is left open; the exit code,
            // the single line and the name still count.
            if (stand->how != Unanswering::garbage) {
                EXPECT_NE(said.find("did not answer"), std::string::npos)
                    << stand->describe() << ": " << said;
            }
        }
    }
}

TEST(UnansweringServer, GivenUpAsACompositorTheRulerOpensOnTheXServer) {
    // Declared before the stands, so the X server is still there when their rulers are ended.
    window_driver::XServer x_server;
    const window_driver::XConnection x(x_server.display());
    std::vector<std::unique_ptr<Stand>> compositors;
    for (const Unanswering how :
         {Unanswering::silent, Unanswering::garbage, Unanswering::long_message,
          Unanswering::silent_after_first_answer}) {
        compositors.push_back(std::make_unique<Stand>(Protocol::wayland, how));
        for (const Program* program : programs)
            compositors.back()->start(*program, x_server.display());
    }
    for (auto& stand : compositors) {
        for (auto& ruler : stand->rulers) {
            // Eight rulers share this X server, so each window is looked up by its process; a
            // title could belong to another stand's ruler.
            EXPECT_TRUE(window_driver::wait_for_window_by_pid(x, ruler->pid()))
                << stand->describe() << ": " << ruler->error_output();
        }
    }
}

// Xlib prints the reason on a line of its own.
TEST(UnansweringServer, ARefusalIsOneLineWithTheServersReason) {
    Stand refusing(Protocol::x11, Unanswering::refusal);
    for (const Program* program : programs) refusing.start(*program);
    for (auto& ruler : refusing.rulers) {
        const auto status = ruler->wait_for_exit(window_driver::generous_timeout);
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(status->exited && status->code == 1);
        const std::string said = ruler->error_output();
        EXPECT_TRUE(one_line(said)) << said;
        // The reason sent by the fake server has to reach the user, within the single line checked
        // above.
        EXPECT_NE(said.find(window_driver::refusal_reason), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace ruler::window_tests
