/*
 * Builds the launch options that tie a child process to one Wine prefix and display, then uses
 * them to run a program to its end or to wait for a whole prefix. Both runners take their
 * environment from in_prefix, so a prefix is waited for under the settings its programs ran with.
 * Neither waits longer than run_timeout: one then returns nullopt, the other throws.
 */
#include "tests/wine/wine_prefix.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace ruler::window_tests {
namespace {

// Wine's first start in a prefix brings up its own services too.
constexpr std::chrono::milliseconds run_timeout{60000};

}  // namespace

window_driver::LaunchOptions in_prefix(const std::string& prefix, std::vector<std::string> argv,
                                       const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = std::move(argv);
    options.environment = {{"WINEPREFIX", prefix},
                           {"WINEDEBUG", "-all"},
                           {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"}};
    if (display.empty()) {
        options.environment.emplace_back("DISPLAY", std::nullopt);
    } else {
        options.environment.emplace_back("DISPLAY", display);
    }
    return options;
}

std::optional<std::string> run_in_prefix(const std::string& prefix,
                                         const std::vector<std::string>& argv,
                                         const std::string& display) {
    std::string path = "/tmp/wine-output-XXXXXX";
    // mkstemp writes the chosen name over the X's in place, so path names the real file when it is
    // opened again below.
    const int out = mkstemp(path.data());
    if (out < 0) throw std::runtime_error("cannot make a file for a Wine program's output");
    std::vector<std::string> command{WINE64};
    command.insert(command.end(), argv.begin(), argv.end());
    window_driver::LaunchOptions options = in_prefix(prefix, std::move(command), display);
    options.descriptors = {{out, 1}};
    window_driver::ChildProcess run(options);
    const auto status = run.wait_for_exit(run_timeout);
    close(out);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Removed before the status is looked at, so a failed run leaves no file behind either.
    unlink(path.c_str());
    if (!status || !status->exited || status->code != 0) return std::nullopt;
    return text.str();
}

void wait_for_prefix(const std::string& prefix) {
    window_driver::ChildProcess wait(in_prefix(prefix, {WINESERVER, "-w"}, {}));
    // Only the end of the wait counts here; the exit code is not looked at.
    if (!wait.wait_for_exit(run_timeout)) {
        throw std::runtime_error("the programs of " + prefix + " did not end");
    }
}

}  // namespace ruler::window_tests
