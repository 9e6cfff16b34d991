// Which backend a Linux ruler takes: the layer shell where the compositor
// WAYLAND_DISPLAY names offers it, else the X server DISPLAY names, and one
// line naming both when neither will do.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/sway/sway_driver.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/mapped_files.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

namespace ruler::window_tests {
namespace {

// A headless weston, which offers no layer shell, in a runtime folder of its own.
class Weston {
public:
    // Returns only once the socket exists. A ruler started earlier would find no compositor and go
    // to X11 for that reason, not for the lack of a layer shell. The display variables are unset
    // for weston so that it does not pick up those of the session running the tests.
    Weston() {
        std::string folder = "/tmp/weston-choice-XXXXXX";
        // mkdtemp replaces the six X characters in place, so folder holds the real name
        // afterwards.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a runtime folder");
        folder_ = folder;
        weston_ = std::make_unique<window_driver::ChildProcess>(
            window_driver::LaunchOptions{{"weston", "--backend=headless-backend.so", "--no-config",
                                          "--idle-time=0", "--socket=wayland-choice"},
                                         {{"XDG_RUNTIME_DIR", folder},
                                          {"DISPLAY", std::nullopt},
                                          {"WAYLAND_DISPLAY", std::nullopt},
                                          {"WAYLAND_SOCKET", std::nullopt}},
                                         {},
                                         {}});
        if (!window_driver::wait_until([&] { return std::filesystem::exists(socket_path()); })) {
            throw std::runtime_error("weston did not listen within 10 s: " +
                                     weston_->error_output());
        }
    }
    ~Weston() {
        // The process object goes first, since the folder holds its socket. The error_code
        // overload below reports a failed removal instead of throwing out of the destructor.
        weston_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // An absolute path, which libwayland takes from WAYLAND_DISPLAY as it is, so the ruler needs
    // no XDG_RUNTIME_DIR pointing here.
    std::string socket_path() const { return folder_ + "/wayland-choice"; }

private:
    std::string folder_;
    std::unique_ptr<window_driver::ChildProcess> weston_;
};

TEST(BackendChoice, ACompositorWithoutTheLayerShellLeavesTheRulerToX11) {
    Weston weston;
    window_driver::XServer server;
    window_driver::XConnection x(server.display());
    window_driver::ChildProcess ruler(
        {{spanbar_program().executable},
         {{"WAYLAND_DISPLAY", weston.socket_path()}, {"DISPLAY", server.display()}},
         {},
         {}});
    // The window shows that the choice has been made; the mapped files mean nothing before that.
    ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, ruler.pid()).has_value())
        << ruler.error_output();
    // libwayland-client, loaded to ask weston, is let go again.
    const auto files = window_driver::resident_by_file(ruler.pid());
    EXPECT_TRUE(window_driver::maps_file(files, "libX11.so"));
    EXPECT_FALSE(window_driver::maps_file(files, "libwayland-client.so"));
}

TEST(BackendChoice, ACompositorWithTheLayerShellTakesTheRulerBeforeX11) {
    window_driver::XServer server;
    // Started for its compositor: its client environment tells the second ruler where to connect.
    const auto ruler = headless_sway().start_own({spanbar_program()});
    // The ruler started without DISPLAY; this one has both.
    Environment environment = ruler->client_environment();
    environment.emplace_back("DISPLAY", server.display());
    window_driver::ChildProcess both({{spanbar_program().executable}, environment, {}, {}});
    // The first ruler has to be gone before the screen is compared, or its face in the same place
    // could pass for the second one's.
    ruler->send_signal(SIGTERM);
    ASSERT_TRUE(ruler->wait_for_exit());
    // Its face on sway, where the one ended stood.
    const auto mirror = spanbar_program().mirror();
    const Bitmap face = mirror->compose(ruler->colors());
    std::optional<OtherRuler> shown;
    // Asked anew at each try, and the pid alone is not enough: the ruler may be listed before its
    // face is on the screen, so the pixels must match too.
    EXPECT_TRUE(window_driver::wait_until([&] {
        shown = ruler->other_ruler(spanbar_program());
        return shown && shown->pid == both.pid() &&
               ruler->face_difference(ruler->screen(shown->bounds), face).empty();
    })) << both.error_output();
    window_driver::XConnection x(server.display());
    // Checked only now that the face is up on sway; earlier, a missing X window could just mean a
    // ruler still starting.
    EXPECT_FALSE(window_driver::find_window_by_pid(x, both.pid()).has_value());
}

// Hostile values too: libwayland's own complaint goes into the one line.
TEST(BackendChoice, NeitherSaysWhyForBothInOneLineAndExitCodeOne) {
    // Each row spoils the Wayland side in its own way and names a piece of the expected complaint.
    // The 300 letter name cannot fit a socket address, which holds 108 bytes of path on Linux.
    const struct {
        const char* what;
        Environment wayland;
        const char* said;
    } cases[] = {
        {"no such socket", {{"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}}, "Wayland"},
        {"a name longer than a socket path",
         {{"WAYLAND_DISPLAY", std::string(300, 'w')}, {"XDG_RUNTIME_DIR", "/tmp"}},
         "exceeds"},
        {"no runtime folder",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", std::nullopt}},
         "XDG_RUNTIME_DIR"},
        {"a runtime folder that is not there",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/nonexistent/runtime"}},
         "Wayland"},
    };
    for (const auto& c : cases) {
        Environment environment = c.wayland;
        // Unset in every row, so that X11 fails too and its reason has to appear beside the
        // Wayland one.
        environment.emplace_back("DISPLAY", std::nullopt);
        window_driver::ChildProcess ruler({{spanbar_program().executable}, environment, {}, {}});
        const auto status = ruler.wait_for_exit(window_driver::generous_timeout);
        ASSERT_TRUE(status.has_value()) << c.what;
        // Told apart from an end by a signal, so a crash does not count as the orderly refusal
        // wanted here.
        EXPECT_TRUE(status->exited) << c.what;
        EXPECT_EQ(status->code, 1) << c.what;
        const std::string said = ruler.error_output();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find("DISPLAY is not set"), std::string::npos) << c.what << ": " << said;
        // The first newline must be the last character, so a second line or a missing line end
        // fails. Empty output would pass this comparison, as npos equals 0 - 1 in size_t, but the
        // two searches above reject it.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;
    }
}

}  // namespace
}  // namespace ruler::window_tests
