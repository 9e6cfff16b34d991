// Start-up, memory and command costs of the real programs on a private Xvfb,
// each against a bare program that does the least the same job needs, run
// alternately; prints medians and each ruler's ratio to the bare program.
//
//   ruler_screen_bench [--runs N] [--starts N] [--wine] [--also FOLDER]
//
// --starts: how many times each program is started and its first frame timed
// in a run, the last start then clicked and measured;
// --wine runs the 64-bit Spanbar.exe under Wine against a bare Win32 popup
// instead; --also adds the programs of another build folder, e.g. one kept
// from before a change.
#include <X11/extensions/XTest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/damage_watch.h"
#include "bench/figure_table.h"
#include "bench/memory_figures.h"
#include "bench/process_figures.h"
#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_server.h"

namespace bench {
namespace {

using std::chrono::milliseconds;

struct Entrant {
    std::string name;
    std::vector<std::string> argv;
    std::string title;
    ruler::Point nudge;   // client coordinates of what a click moves it with
    ruler::Point change;  // and of what switches its size
};

struct Setting {
    int runs = 7;
    // The first frame swings the most from start to start, and a start costs
    // little beside the clicks.
    int starts = 5;
    bool wine = false;
    std::vector<std::string> also;
    milliseconds quiet{300};
    milliseconds timeout{10000};
};

ruler::Point centre_of(const ruler::TBitBtn& button) {
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

template <class Form>
Entrant ruler_entrant(std::string name, std::vector<std::string> argv, std::string title,
                      ruler::RulerButton nudge) {
    Form form;
    form.FormCreate();
    return {std::move(name), std::move(argv), std::move(title), centre_of(form.button(nudge)),
            centre_of(form.button(ruler::RulerButton::length))};
}

std::vector<Entrant> entrants(const Setting& setting) {
    using ruler::RulerButton;
    const ruler::Point bare_nudge{100, 25};
    const ruler::Point bare_change{400, 25};
    if (setting.wine) {
#ifdef NO_WINE
        throw std::runtime_error("configured without RULER_WINDOWS_BUILD, MinGW-w64 or wine64");
#else
        std::vector<Entrant> all{
            {"bare popup", {WINE64, BARE_POPUP}, "bare", bare_nudge, bare_change}};
        std::vector<std::string> folders{RULER_WINDOWS_BUILD};
        folders.insert(folders.end(), setting.also.begin(), setting.also.end());
        for (const std::string& folder : folders) {
            all.push_back(ruler_entrant<spanbar::TForm1>(folder + "/Spanbar.exe",
                                                         {WINE64, folder + "/Spanbar.exe"}, "Form1",
                                                         RulerButton::nudge_right));
        }
        return all;
#endif
    }
    std::vector<Entrant> all{
        {"bare window", {BARE_WINDOW}, "bare", bare_nudge, bare_change},
        ruler_entrant<spanbar::TForm1>("Spanbar", {SPANBAR}, "Spanbar", RulerButton::nudge_right),
        ruler_entrant<dropbar::TForm1>("Dropbar", {DROPBAR}, "Dropbar", RulerButton::nudge_down)};
    for (const std::string& folder : setting.also) {
        all.push_back(ruler_entrant<spanbar::TForm1>(folder + "/Spanbar", {folder + "/Spanbar"},
                                                     "Spanbar", RulerButton::nudge_right));
        all.push_back(ruler_entrant<dropbar::TForm1>(folder + "/Dropbar", {folder + "/Dropbar"},
                                                     "Dropbar", RulerButton::nudge_down));
    }
    return all;
}

decltype(window_driver::LaunchOptions::environment) wine_environment() {
#ifdef NO_WINE
    return {};
#else
    return {{"WINEPREFIX", WINE_PREFIX},
            {"WINEDEBUG", "-all"},
            {"WINEDLLOVERRIDES", "mscoree,mshtml="}};
#endif
}

// A prepared prefix and a server that stays up between runs, so that no run
// pays for Wine's own first start.
std::unique_ptr<window_driver::ChildProcess> start_wine() {
#ifdef NO_WINE
    return {};
#else
    window_driver::LaunchOptions prepare;
    prepare.argv = {PREPARE_PREFIX, WINE64, WINESERVER, WINE_PREFIX};
    prepare.environment = wine_environment();
    window_driver::ChildProcess preparing(prepare);
    const auto prepared = preparing.wait_for_exit(std::chrono::minutes(5));
    if (!prepared || !prepared->exited || prepared->code != 0) {
        throw std::runtime_error("cannot prepare the Wine prefix: " + preparing.error_output());
    }
    window_driver::LaunchOptions server;
    server.argv = {WINESERVER, "--foreground", "--persistent"};
    server.environment = wine_environment();
    return std::make_unique<window_driver::ChildProcess>(server);
#endif
}

class Bench {
public:
    explicit Bench(const Setting& setting)
        : setting_(setting),
          server_(window_driver::XServerOptions{{1280, 1024}}),
          x_(server_.display()),
          watch_(x_.get()) {}

    // The programs take turns at every start, so that a machine slower for a
    // while slows each of them alike.
    void run(const std::vector<Entrant>& all) {
        for (int start = 1; start < setting_.starts; ++start) {
            for (const Entrant& entrant : all) end(*start_shown(entrant));
        }
        for (const Entrant& entrant : all) run_clicked(entrant);
    }

    void print(const std::vector<Entrant>& all) const {
        std::vector<std::string> names;
        for (const Entrant& entrant : all) names.push_back(entrant.name);
        figures_.print(names);
    }

private:
    void run_clicked(const Entrant& entrant) {
        const auto process = start_shown(entrant);
        const auto window = face_window(entrant.title);
        if (!window) throw std::runtime_error(entrant.name + " showed no window");
        // The first click also moves the focus to the button; the next ones only nudge.
        command("nudge, first", entrant, process->pid(), *window, entrant.nudge);
        command("nudge, again", entrant, process->pid(), *window, entrant.nudge, 10);
        command("switch", entrant, process->pid(), *window, entrant.change);
        record_memory(figures_, entrant.name, process->pid());
        end(*process);
    }

    // Started, and timed until the screen stays quiet.
    std::unique_ptr<window_driver::ChildProcess> start_shown(const Entrant& entrant) {
        settle();
        const auto started = Clock::now();
        auto process = std::make_unique<window_driver::ChildProcess>(launch(entrant));
        const auto shown = watch_.last_drawing(setting_.quiet, started + setting_.timeout);
        if (!shown) throw std::runtime_error(entrant.name + " drew nothing");
        figures_.record("first settled frame, ms", entrant.name, *shown - started);
        return process;
    }

    void end(window_driver::ChildProcess& process) const {
        process.send_signal(SIGTERM);
        process.wait_for_exit(setting_.timeout);
    }

    window_driver::LaunchOptions launch(const Entrant& entrant) const {
        window_driver::LaunchOptions options;
        options.argv = entrant.argv;
        options.environment = {{"DISPLAY", server_.display()}};
        if (setting_.wine) {
            const auto wine = wine_environment();
            options.environment.insert(options.environment.end(), wine.begin(), wine.end());
        }
        return options;
    }

    // The window with the title that shows a face (under Wine a ruler's window
    // bears its caption, its taskbar owner the program's name).
    std::optional<Window> face_window(const std::string& title) const {
        return window_driver::find_window(x_, [&](Window window) {
            const bool named = x_.text_property(window, "_NET_WM_NAME") == title ||
                               x_.text_property(window, "WM_NAME") == title;
            return named && window_driver::window_bounds(x_, window).width() > 1;
        });
    }

    // Lets what the last step left drawing finish before the next is timed.
    void settle() { watch_.settle(setting_.quiet, Clock::now() + setting_.timeout); }

    // Clicks on `client` of the window, each timed until the screen is quiet
    // again; the figures are the means of the clicks, which steadies those of
    // a command too brief to measure once.
    void command(const std::string& name, const Entrant& entrant, pid_t pid, Window window,
                 ruler::Point client, int clicks = 1) {
        Clock::duration shown_after{};
        std::chrono::nanoseconds cpu{};
        long long bytes = 0;
        for (int click = 0; click < clicks; ++click) {
            // A nudge moves the window: the pointer follows it.
            const ruler::Rect bounds = window_driver::window_bounds(x_, window);
            XTestFakeMotionEvent(x_.get(), -1, bounds.left + client.x, bounds.top + client.y,
                                 CurrentTime);
            XSync(x_.get(), False);
            settle();
            const ProcessFigures before = figures_of(pid);
            const auto clicked = Clock::now();
            XTestFakeButtonEvent(x_.get(), 1, True, CurrentTime);
            XTestFakeButtonEvent(x_.get(), 1, False, CurrentTime);
            XSync(x_.get(), False);
            const auto shown = watch_.last_drawing(setting_.quiet, clicked + setting_.timeout);
            const ProcessFigures after = figures_of(pid);
            if (!shown) throw std::runtime_error(entrant.name + " showed no " + name);
            shown_after += *shown - clicked;
            cpu += after.cpu - before.cpu;
            bytes += after.bytes_written - before.bytes_written;
        }
        figures_.record(name + ": until shown, ms", entrant.name, shown_after / clicks);
        figures_.record(name + ": CPU, ms", entrant.name, cpu / clicks);
        figures_.record(name + ": bytes written", entrant.name,
                        static_cast<double>(bytes) / clicks);
    }

    const Setting& setting_;
    window_driver::XServer server_;
    window_driver::XConnection x_;
    DamageWatch watch_;
    FigureTable figures_;
};

Setting parse(int argc, char** argv) {
    Setting setting;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--wine") {
            setting.wine = true;
            setting.quiet = milliseconds(1000);
            setting.timeout = milliseconds(60000);
        } else if (option == "--runs" && i + 1 < argc) {
            setting.runs = std::max(1, std::stoi(argv[++i]));
        } else if (option == "--starts" && i + 1 < argc) {
            setting.starts = std::max(1, std::stoi(argv[++i]));
        } else if (option == "--also" && i + 1 < argc) {
            setting.also.push_back(argv[++i]);
        } else {
            throw std::runtime_error(
                "usage: ruler_screen_bench [--runs N] [--starts N] [--wine] [--also DIR]");
        }
    }
    return setting;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        const bench::Setting setting = bench::parse(argc, argv);
        const auto all = bench::entrants(setting);
        std::printf("load average before: %s\n", bench::load_average().c_str());
        const auto wine_server = setting.wine ? bench::start_wine() : nullptr;
        bench::Bench bench(setting);
        for (int run = 0; run < setting.runs; ++run) bench.run(all);
        bench.print(all);
        std::printf("\nload average after: %s\n", bench::load_average().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ruler_screen_bench: %s\n", error.what());
        return 1;
    }
}
