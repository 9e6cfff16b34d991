// Start-up and memory of the rulers natively on a private headless sway, each
// against a bare layer-shell client that does the least the same job needs,
// run alternately; prints medians and each ruler's ratio to the bare client.
//
//   ruler_wayland_bench [--runs N] [--also FOLDER]
//
// The first settled frame is, as on X11, the last frame that changed the
// output before it stayed quiet, here as the compositor stamps the frame it
// showed; --also adds the programs of another build folder.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/figure_table.h"
#include "bench/process_figures.h"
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
    int runs = 7;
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

class Bench {
public:
    explicit Bench(const Setting& setting) : setting_(setting), watch_(session_.socket_path()) {}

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
        figures_.record("peak resident memory, KiB", entrant.name,
                        static_cast<double>(figures_of(process.pid()).peak_resident_kib));
        process.send_signal(SIGTERM);
        process.wait_for_exit(setting_.timeout);
    }

    void print(const std::vector<Entrant>& all) const {
        std::vector<std::string> names;
        for (const Entrant& entrant : all) names.push_back(entrant.name);
        figures_.print(names, setting_.runs);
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
