/*
 * Runs one Windows ruler under Wine and learns about it from a second program, the window probe,
 * started in the same prefix and on the same display. The constructor returns only after the probe
 * has found the ruler's window and read the system colours. facts() and bounds_of() each run the
 * probe anew, so an answer is a snapshot and an empty one may just mean "not yet"; x_window() asks
 * X instead. The destructor shuts down the whole prefix, not just this ruler.
 */
#include "tests/wine/ruler_under_wine.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"

namespace ruler::wine_tests {
namespace {

using namespace std::chrono_literals;

// Wine's first start in the prepared prefix brings up its own services too.
constexpr std::chrono::milliseconds start_timeout{60000};

// Every Wine program of a test shares the prepared prefix and the test's display.
window_driver::LaunchOptions in_prefix(std::vector<std::string> argv, const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = std::move(argv);
    // WINEDEBUG=-all silences Wine's own messages, and the override disables mscoree and mshtml,
    // so a new prefix does not stop to offer Mono or Gecko.
    options.environment = {{"WINEPREFIX", WINE_PREFIX},
                           {"WINEDEBUG", "-all"},
                           {"WINEDLLOVERRIDES", "mscoree,mshtml="},
                           {"DISPLAY", display}};
    return options;
}

window_driver::LaunchOptions ruler_launch(const WineLaunch& launch, const std::string& display) {
    window_driver::LaunchOptions options =
        in_prefix({WINE64, windows_program(launch.program + ".exe")}, display);
    options.working_directory = launch.working_directory;
    return options;
}

Rgb rgb_of(std::istream& line) {
    int r = 0, g = 0, b = 0;
    line >> r >> g >> b;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

// A line such as "face 212 208 200" becomes named["face"] = {212, 208, 200}. A repeated name
// overwrites its entry, so the count is of distinct names; four names with a wrong one among them
// make at() throw.
SystemColors parse_colors(const std::string& text) {
    std::map<std::string, Rgb> named;
    std::istringstream lines(text);
    for (std::string name; lines >> name;) named[name] = rgb_of(lines);
    if (named.size() != 4) throw std::runtime_error("the probe gave no system colours: " + text);
    return {named.at("face"), named.at("shadow"), named.at("highlight"), named.at("frame")};
}

std::string describe(Rect area) {
    std::string text = "(";
    text += std::to_string(area.left) + "," + std::to_string(area.top) + ") " +
            std::to_string(area.width()) + " x " + std::to_string(area.height());
    return text;
}

}  // namespace

std::string windows_program(const std::string& file_name) {
    return std::string(WINDOWS_BUILD) + "/" + file_name;
}

// The launch is passed as a function because the display's name is known only once the base class
// has its server. facts() reads program_, which is set after the base, so the polling must stay in
// the body.
RulerUnderWine::RulerUnderWine(const WineLaunch& launch)
    : RulerUnderTest(
          {test_screen, launch.window_manager},
          [&](const std::string& display) { return ruler_launch(launch, display); }, start_timeout),
      program_(launch.program) {
    if (!window_driver::wait_until([&] { return !facts().empty(); }, start_timeout)) {
        throw std::runtime_error(
            program_ + " showed no ruler window under Wine; it said: " + process.error_output());
    }
    const auto reported = probe({"colors"});
    if (!reported) throw std::runtime_error("the probe read no system colours");
    colors = parse_colors(*reported);
}

RulerUnderWine::~RulerUnderWine() {
    // Killing the prefix's wineserver ends all Wine programs in it, the ruler included, so the
    // wait for the ruler's process comes second.
    window_driver::ChildProcess stop(in_prefix({WINESERVER, "-k"}, server.display()));
    stop.wait_for_exit(window_driver::generous_timeout);
    process.wait_for_exit(window_driver::generous_timeout);
}

std::optional<std::string> RulerUnderWine::probe(const std::vector<std::string>& arguments) const {
    std::string path = "/tmp/wine-probe-out-XXXXXX";
    // mkstemp writes the name it chose into `path`, which is read and removed by that name below.
    const int out = mkstemp(path.data());
    if (out < 0) throw std::runtime_error("cannot make a file for the probe's output");
    std::vector<std::string> argv{WINE64, windows_program("tests/win32/window_probe.exe")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    window_driver::LaunchOptions options = in_prefix(std::move(argv), server.display());
    options.descriptors = {{out, 1}};
    window_driver::ChildProcess run(options);
    const auto status = run.wait_for_exit(start_timeout);
    // The file is opened anew by name because `out` shares its offset with the probe and would
    // stand at the end. It is removed before the status is checked, so a failed probe leaves no
    // file behind.
    close(out);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    unlink(path.c_str());
    if (!status || !status->exited || status->code != 0) return std::nullopt;
    return text.str();
}

std::map<std::string, std::string> RulerUnderWine::facts(const std::string& program) const {
    std::map<std::string, std::string> result;
    const auto reported = probe({"window", program});
    if (!reported) return result;
    std::istringstream lines(*reported);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a Windows console's lines
        // Only the first space splits: "bounds 10 20 300 40" gives the key "bounds" and the value
        // "10 20 300 40", which bounds_of() reads as left, top, width and height.
        const auto space = line.find(' ');
        result[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return result;
}

std::optional<Rect> RulerUnderWine::bounds_of(const std::string& program) const {
    const auto known = facts(program);
    const auto found = known.find("bounds");
    if (found == known.end()) return std::nullopt;
    std::istringstream numbers(found->second);
    Point at;
    Size size;
    numbers >> at.x >> at.y >> size.width >> size.height;
    return Rect::at(at, size);
}

// Both tests are needed: the same process also has an owner window titled with the program's name,
// and the sibling's window is called Form1 too.
std::optional<Window> RulerUnderWine::x_window() const {
    return window_driver::find_window(x, [&](Window w) {
        return window_driver::window_pid(x, w) == process.pid() &&
               x.text_property(w, "WM_NAME") == "Form1";
    });
}

::testing::AssertionResult RulerUnderWine::shows(const TForm& mirror) const {
    auto result = RulerUnderTest::shows(mirror);
    if (result) return result;
    result << "; Windows puts it at " << describe(bounds());
    if (const auto window = x_window()) {
        return result << ", X at " << describe(window_driver::window_bounds(x, *window));
    }
    return result << ", X shows no ruler window";
}

}  // namespace ruler::wine_tests
