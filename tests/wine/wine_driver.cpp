/*
 * Lets tests shared between platforms drive the Windows programs under Wine. A WineDriver
 * describes one setup: loader, program folder, prefix, and whether a window manager runs. A
 * WineRuler is one program started from such a setup; its base class brings up the X server and
 * the process, and its constructor then waits until the window probe can see the window. Questions
 * about Windows' side go through probe(), a new process each time, while X's side is read over the
 * ruler's own connection. wine_drivers() lists the setups that parameterised tests run through.
 */
#include "tests/wine/wine_driver.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/wine/wine_prefix.h"

namespace ruler::window_tests {
namespace {

// Wine's first start in the prepared prefix brings up its own services too.
constexpr std::chrono::milliseconds start_timeout{60000};

std::string program_file(const std::string& folder, const Program& program) {
    return folder + "/" + program.name + ".exe";
}

window_driver::LaunchOptions ruler_launch(const WineSetup& setup, const Launch& launch,
                                          const std::string& display) {
    // A launch may name another file to start, but facts() still looks for the ruler by the name
    // of launch.program.
    const std::string executable = launch.executable.empty()
                                       ? program_file(setup.programs, launch.program)
                                       : launch.executable;
    window_driver::LaunchOptions options =
        in_prefix(setup.prefix, {setup.loader, executable}, display);
    // The launch's variables are added to those of the prefix, not put in their place.
    options.environment.insert(options.environment.end(), launch.environment.begin(),
                               launch.environment.end());
    options.working_directory = launch.working_directory;
    return options;
}

Rgb rgb_of(std::istream& line) {
    int r = 0, g = 0, b = 0;
    line >> r >> g >> b;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

SystemColors parse_colors(const std::string& text) {
    std::map<std::string, Rgb> named;
    std::istringstream lines(text);
    for (std::string name; lines >> name;) named[name] = rgb_of(lines);
    // Names are counted once however often they occur. Input that breaks off in the middle of a
    // colour leaves the stream failed, which ends the loop above.
    if (named.size() != 4) throw std::runtime_error("the probe gave no system colours: " + text);
    return {named.at("face"), named.at("shadow"), named.at("highlight"), named.at("frame")};
}

std::string describe(Rect area) {
    std::string text = "(";
    text += std::to_string(area.left) + "," + std::to_string(area.top) + ") " +
            std::to_string(area.width()) + " x " + std::to_string(area.height());
    return text;
}

// A line without a space becomes a key with an empty value; otherwise all after the first space is
// the value, so "owner_size 0 0" gives "0 0".
std::map<std::string, std::string> facts_from(const std::string& reported) {
    std::map<std::string, std::string> result;
    std::istringstream lines(reported);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a Windows console's lines
        const auto space = line.find(' ');
        result[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return result;
}

}  // namespace

WineRuler::WineRuler(const WineSetup& setup, const Launch& launch)
    : RulerOnXServer(
          {wine_screen, setup.window_manager},
          [&](const window_driver::XConnection&, const std::string& display) {
              return ruler_launch(setup, launch, display);
          },
          Rect::at({0, 0}, wine_screen), start_timeout),
      prefix_(setup.prefix),
      program_(launch.program.name) {
    // An empty map stands for a failed probe as well as for no single ruler, so both are simply
    // tried again until the time is up.
    if (!window_driver::wait_until([&] { return !facts().empty(); }, start_timeout)) {
        throw std::runtime_error(
            program_ + " showed no ruler window under Wine; it said: " + process_.error_output());
    }
    // A probe may fail now and then while Wine is busy, as the looks at facts() do.
    std::optional<std::string> reported;
    // The lambda stores each try in `reported`, so the check below tells success from timeout and
    // the wait's own result is not needed.
    window_driver::wait_until([&] { return (reported = probe({"colors"})).has_value(); },
                              start_timeout);
    if (!reported) throw std::runtime_error("the probe read no system colours");
    colors_ = parse_colors(*reported);
}

// Ends the sibling as well, since wineserver -k stops everything in prefix_; programs in other
// prefixes run on. The ruler's process ends only as a result of that, so it is waited for last.
void WineRuler::end_session() {
    window_driver::ChildProcess stop(in_prefix(prefix_, {WINESERVER, "-k"}, server_.display()));
    stop.wait_for_exit(window_driver::generous_timeout);
    process_.wait_for_exit(window_driver::generous_timeout);
}

std::optional<std::string> WineRuler::probe(const std::vector<std::string>& arguments) const {
    // No loader is named here because run_in_prefix() puts it in front. The same probe therefore
    // serves the 32-bit setups too.
    std::vector<std::string> argv{WINDOW_PROBE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_in_prefix(prefix_, argv, server_.display());
}

std::map<std::string, std::string> WineRuler::facts(const std::string& program) const {
    const auto reported = probe({"window", program});
    return reported ? facts_from(*reported) : std::map<std::string, std::string>{};
}

std::optional<Rect> WineRuler::bounds_of(const std::string& program) const {
    const auto known = facts(program);
    const auto found = known.find("bounds");
    if (found == known.end()) return std::nullopt;
    std::istringstream numbers(found->second);
    Point at;
    Size size;
    // "0 40 500 60" is read as the point (0,40) and the size 500 x 60, so the bottom edge lies at
    // 100.
    numbers >> at.x >> at.y >> size.width >> size.height;
    return Rect::at(at, size);
}

std::optional<OtherRuler> WineRuler::other_ruler(const Program& program) const {
    const auto bounds = bounds_of(program.name);
    if (!bounds) return std::nullopt;
    return OtherRuler{*bounds, std::nullopt};
}

std::optional<Window> WineRuler::x_window() const {
    return window_driver::find_window(x_, [&](Window w) {
        return window_driver::window_pid(x_, w) == process_.pid() &&
               x_.text_property(w, "WM_NAME") == "Form1";
    });
}

// Windows and the window manager each keep their own mark, and a test can see which one is wrong.
// Without a window manager only Windows' view is listed; with one, a missing X window counts as
// not on top.
std::map<std::string, bool> WineRuler::kept_on_top() const {
    std::map<std::string, bool> views{{"Windows' topmost", facts()["topmost"] == "1"}};
    if (managed()) {
        const auto window = x_window();
        views["the window manager's _NET_WM_STATE_ABOVE"] = window && marked_above(*window);
    }
    return views;
}

// Accepts exactly the names close_requests() returns, so a new one needs a branch here too.
// Returning means that the request went out, not that the ruler has closed.
void WineRuler::request_close(const std::string& how) {
    bool sent = true;
    if (how == "CloseMessageToTheRuler") {
        sent = probe({"close", program_, "ruler"}).has_value();
    } else if (how == "CloseMessageToTheTaskbarWindow") {
        sent = probe({"close", program_, "app"}).has_value();
    } else if (how == "CloseRequestFromX") {
        const auto window = x_window();
        // Without an X window nothing is sent, and the check at the end throws.
        if (window) window_driver::request_close(x_, *window);
        sent = window.has_value();
    } else {
        throw std::invalid_argument("no close request " + how + " under Wine");
    }
    if (!sent) throw std::runtime_error("the close request " + how + " could not be sent");
}

::testing::AssertionResult WineRuler::shows(const TForm& mirror) const {
    // A success returns at once; the places are looked up only for a failure, as bounds() costs a
    // probe run.
    auto result = RulerUnderTest::shows(mirror);
    if (result) return result;
    result << "; Windows puts it at " << describe(bounds());
    if (const auto window = x_window()) {
        return result << ", X at " << describe(window_driver::window_bounds(x_, *window));
    }
    return result << ", X shows no ruler window";
}

std::string WineDriver::executable(const Program& program) const {
    return program_file(setup_.programs, program);
}

std::vector<std::string> WineDriver::close_requests() const {
    // WM_CLOSE to either of its windows, and a window manager's close.
    return {"CloseMessageToTheRuler", "CloseMessageToTheTaskbarWindow", "CloseRequestFromX"};
}

// An ability absent from the map is one the setup has. Signals are ruled out in every setup,
// other_windows only where no window manager runs.
std::map<Ability, std::string> WineDriver::cannot() const {
    std::map<Ability, std::string> reasons{
        {Ability::signals,
         "a Windows program has no POSIX signals: they would reach Wine's loader"}};
    if (!setup_.window_manager) {
        reasons[Ability::other_windows] =
            "without a window manager Wine keeps a topmost window above its own windows only, "
            "not above another X client's window raised over it";
    }
    return reasons;
}

const std::vector<const WineDriver*>& wine_drivers() {
    // The array is static because callers keep pointers into it, and it must precede `all`, which
    // is filled from it. Each name becomes part of test names, so it has to be unique. There are
    // four setups when WINE32 is defined, otherwise two.
    static const WineDriver drivers[] = {
        WineDriver({"Wine64WithWindowManager", true, WINE64, WINDOWS_BUILD}),
        WineDriver({"Wine64WithoutWindowManager", false, WINE64, WINDOWS_BUILD}),
#ifdef WINE32
        WineDriver({"Wine32WithWindowManager", true, WINE32, WINDOWS_32BIT_PROGRAMS}),
        WineDriver({"Wine32WithoutWindowManager", false, WINE32, WINDOWS_32BIT_PROGRAMS}),
#endif
    };
    static const std::vector<const WineDriver*> all = [] {
        std::vector<const WineDriver*> pointers;
        for (const WineDriver& driver : drivers) pointers.push_back(&driver);
        return pointers;
    }();
    return all;
}

}  // namespace ruler::window_tests
