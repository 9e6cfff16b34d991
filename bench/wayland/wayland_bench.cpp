// Start-up and memory of the rulers natively on a private headless sway, each
// against a bare layer-shell client that does the least the same job needs,
// run alternately; prints medians and each ruler's ratio to the bare client.
//
//   ruler_wayland_bench [--runs N] [--also FOLDER]
//
// The first settled frame is, as on X11, the last frame that changed the
// output before it stayed quiet, here as the compositor stamps the frame it
// showed, on an output of 1000 frames a second; --also adds the programs of
// another build folder.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/figure_table.h"
#include "bench/memory_figures.h"
#include "bench/wayland/output_damage_watch.h"
#include "tests/sway/driver/sway_session.h"
#include "tests/window/driver/child_process.h"

namespace bench {
namespace {

using std::chrono::milliseconds;

struct Entrant {
    std::string name;
    std::string program;
};

struct Setting {
    // A run here is one start and no clicks: cheap enough for the many a
    // steady median of the first frame takes.
    int runs = 25;
    std::vector<std::string> also;
    milliseconds quiet{300};
    milliseconds timeout{10000};
};

std::vector<Entrant> entrants(const Setting& setting) {
    std::vector<Entrant> all{
        {"bare layer client", BARE_LAYER_CLIENT}, {"Spanbar", SPANBAR}, {"Dropbar", DROPBAR}};
    for (const std::string& folder : setting.also) {
        all.push_back({folder + "/Spanbar", folder + "/Spanbar"});
        all.push_back({folder + "/Dropbar", folder + "/Dropbar"});
    }
    return all;
}

// A headless output shows a frame 60 times a second unless told otherwise, so
// a frame would wait up to a sixtieth of a second for its turn, longer than
// the bare client takes to start. At 1000 frames a second the wait is under
// a millisecond.
void quicken_output(const sway_driver::SwaySession& session, const Setting& setting) {
    const auto folder = std::filesystem::path(session.socket_path()).parent_path();
    std::string ipc;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("sway-ipc.", 0) == 0) ipc = entry.path();
    }
    if (ipc.empty()) throw std::runtime_error("sway has no command socket in " + folder.string());
    const ruler::Size output = session.options().output;
    const int scale = session.options().scale;
    const std::string mode = std::to_string(output.width * scale) + "x" +
                             std::to_string(output.height * scale) + "@1000Hz";
    window_driver::LaunchOptions options;
    options.argv = {"swaymsg", "-s", ipc, "output", "HEADLESS-1", "mode", mode};
    window_driver::ChildProcess swaymsg(options);
    const auto ended = swaymsg.wait_for_exit(setting.timeout);
    if (!ended || !ended->exited || ended->code != 0) {
        throw std::runtime_error("sway refused 1000 frames a second: " + swaymsg.error_output());
    }
}

class Bench {
public:
    explicit Bench(const Setting& setting) : setting_(setting), watch_(session_.socket_path()) {
        quicken_output(session_, setting_);
    }

    void run(const Entrant& entrant) {
        watch_.settle(setting_.quiet, Clock::now() + setting_.timeout);
        window_driver::LaunchOptions options;
        options.argv = {entrant.program};
        options.environment = session_.client_environment();
        const auto started = Clock::now();
        window_driver::ChildProcess process(options);
        const auto shown = watch_.last_drawing(setting_.quiet, started + setting_.timeout);
        if (!shown) {
            throw std::runtime_error(entrant.name + " showed nothing: " + process.error_output());
        }
        figures_.record("first settled frame, ms", entrant.name, *shown - started);
        record_memory(figures_, entrant.name, process.pid());
        process.send_signal(SIGTERM);
        process.wait_for_exit(setting_.timeout);
    }

    void print(const std::vector<Entrant>& all) const {
        std::vector<std::string> names;
        for (const Entrant& entrant : all) names.push_back(entrant.name);
        figures_.print(names);
    }

private:
    const Setting& setting_;
    sway_driver::SwaySession session_;
    OutputDamageWatch watch_;
    FigureTable figures_;
};

Setting parse(int argc, char** argv) {
    Setting setting;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc) {
            setting.runs = std::max(1, std::stoi(argv[++i]));
        } else if (option == "--also" && i + 1 < argc) {
            setting.also.push_back(argv[++i]);
        } else {
            throw std::runtime_error("usage: ruler_wayland_bench [--runs N] [--also DIR]");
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
        bench::Bench bench(setting);
        for (int run = 0; run < setting.runs; ++run) {
            for (const auto& entrant : all) bench.run(entrant);
        }
        bench.print(all);
        std::printf("\nload average after: %s\n", bench::load_average().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ruler_wayland_bench: %s\n", error.what());
        return 1;
    }
}
