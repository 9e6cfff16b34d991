/*
 * Runs a ruler in a Wine prefix and learns its state from a probe program run in the same prefix
 * and on the same display. Each process gets its environment from one helper, which ties it to the
 * prefix; the probe's output comes back as text and is split into keys and values. Construction
 * waits until the probe reports a window and only then reads the system colours, and destruction
 * stops the prefix's Wine server before it waits for the ruler.
 */
#include "tests/wine/ruler_in_prefix.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/window/driver/wait.h"

namespace ruler::wine_tests {
namespace {

// Wine's first start in a new prefix brings up its own services too.
constexpr std::chrono::milliseconds start_timeout{60000};
// Tall enough for a lengthened Dropbar to stay whole on it.
constexpr Size screen{1280, 1024};

// Wine writes no menu entries into the user's own desktop for a test's prefix.
window_driver::LaunchOptions in_prefix(const std::string& prefix, std::vector<std::string> argv,
                                       const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = std::move(argv);
    // The empty override disables mscoree and mshtml, so Wine does not offer to install Mono or
    // Gecko while it sets up a prefix. `-all` silences its debug channels.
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

std::map<std::string, std::string> key_value_lines(const std::string& text) {
    std::map<std::string, std::string> result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a Windows console's lines
        const auto space = line.find(' ');
        // Split at the first space only: "bounds 10 20 579 51" gives the key "bounds" and the
        // value "10 20 579 51". A line without a space becomes a key with an empty value, and a
        // repeated key keeps its last value.
        result[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return result;
}

Rgb rgb_of(const std::string& text) {
    std::istringstream numbers(text);
    // Read as int, because a stream would take a `uint8_t` for a single character: "192" would
    // give the code of '1'.
    int r = 0, g = 0, b = 0;
    numbers >> r >> g >> b;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

}  // namespace

std::string built_program(const std::string& file_name) {
    return std::string(WINDOWS_BUILD) + "/" + file_name;
}

std::optional<std::string> run_in_prefix(const std::string& prefix,
                                         const std::vector<std::string>& argv,
                                         const std::string& display) {
    // `mkstemp` replaces the X's in place, so `path` then names the real file. Unlike a pipe
    // nobody reads, a file cannot fill up and stall the program.
    std::string path = "/tmp/wine-output-XXXXXX";
    const int out = mkstemp(path.data());
    if (out < 0) throw std::runtime_error("cannot make a file for a Wine program's output");
    std::vector<std::string> command{WINE64};
    command.insert(command.end(), argv.begin(), argv.end());
    window_driver::LaunchOptions options = in_prefix(prefix, std::move(command), display);
    options.descriptors = {{out, 1}};
    window_driver::ChildProcess run(options);
    const auto status = run.wait_for_exit(start_timeout);
    close(out);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    unlink(path.c_str());
    // Checked after the file is closed and removed, so no outcome leaves it behind. A timeout, a
    // signal and a nonzero code all give nullopt; success without output gives an empty string.
    if (!status || !status->exited || status->code != 0) return std::nullopt;
    return text.str();
}

void wait_for_prefix(const std::string& prefix) {
    // `-w` waits until the prefix's Wine server has ended, which needs no display.
    window_driver::ChildProcess wait(in_prefix(prefix, {WINESERVER, "-w"}, {}));
    if (!wait.wait_for_exit(start_timeout)) {
        throw std::runtime_error("the programs of " + prefix + " did not end");
    }
}

// The base class starts the program before `prefix_` and `program_` are set, so the function
// passed to it reads `launch` instead.
RulerInPrefix::RulerInPrefix(const PrefixLaunch& launch)
    : RulerUnderTest(
          {screen, launch.window_manager},
          [&](const std::string& display) {
              return in_prefix(launch.prefix, {WINE64, launch.executable}, display);
          },
          start_timeout),
      prefix_(launch.prefix),
      program_(launch.program) {
    // Each try runs the probe to its end, and an empty answer means no window yet.
    if (!window_driver::wait_until([&] { return !facts().empty(); }, start_timeout)) {
        throw std::runtime_error(
            program_ + " showed no ruler window under Wine; it said: " + process.error_output());
    }
    const auto reported = run_in_prefix(
        prefix_, {built_program("tests/win32/window_probe.exe"), "colors"}, server.display());
    if (!reported) throw std::runtime_error("the probe read no system colours");
    const auto named = key_value_lines(*reported);
    // With four entries assured, `at` still throws if one has another name, so no colour is
    // silently left black.
    if (named.size() != 4) throw std::runtime_error("the probe gave no system colours");
    colors = {rgb_of(named.at("face")), rgb_of(named.at("shadow")), rgb_of(named.at("highlight")),
              rgb_of(named.at("frame"))};
}

RulerInPrefix::~RulerInPrefix() {
    // `-k` ends the prefix's Wine processes, the ruler among them. The display is still there, as
    // the base class goes only after this body.
    window_driver::ChildProcess stop(in_prefix(prefix_, {WINESERVER, "-k"}, server.display()));
    stop.wait_for_exit(window_driver::generous_timeout);
    process.wait_for_exit(window_driver::generous_timeout);
}

std::map<std::string, std::string> RulerInPrefix::facts(const std::string& program) const {
    const auto reported =
        run_in_prefix(prefix_, {built_program("tests/win32/window_probe.exe"), "window", program},
                      server.display());
    // A failed probe looks the same as a ruler without a window: both give an empty map.
    if (!reported) return {};
    return key_value_lines(*reported);
}

std::optional<Rect> RulerInPrefix::bounds_of(const std::string& program) const {
    const auto known = facts(program);
    const auto found = known.find("bounds");
    if (found == known.end()) return std::nullopt;
    std::istringstream numbers(found->second);
    Point at;
    Size size;
    // Position first, then size, not two corners: "10 20 579 51" is a window 579 wide and 51 high
    // at (10, 20).
    numbers >> at.x >> at.y >> size.width >> size.height;
    return Rect::at(at, size);
}

}  // namespace ruler::wine_tests
