// What keeping on top costs without a window manager while other programs
// restack their windows: on-top Dropbars on a private Xvfb under a storm of
// stacking changes among 10 and then 40 other windows, run alternately. The
// figure is each ruler's CPU time per change; flat as windows are added means
// the band costs the same however busy the desktop. Also the rulers' peak
// memory, and how long one takes to end on SIGTERM while the storm goes on.
//
//   ruler_storm_bench [--runs N] [--program PATH]
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/figure_table.h"
#include "bench/process_figures.h"
#include "dropbar/form1.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/programs_on_top.h"
#include "tests/window/driver/stacking_storm.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_server.h"

namespace bench {
namespace {

constexpr int rulers = 8;
constexpr int changes = 1000;
const ruler::Rect storm_area{0, 100, 1280, 700};

ruler::Point stay_on_top_button() {
    dropbar::TForm1 form;
    form.FormCreate();
    const ruler::TBitBtn& button = form.button(ruler::RulerButton::stay_on_top);
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

// On the private server only, even when a Wayland desktop is reachable.
window_driver::LaunchOptions launch_on(const std::string& program, const std::string& display) {
    window_driver::LaunchOptions launch;
    launch.argv = {program};
    launch.environment = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}};
    return launch;
}

// Rulers side by side over the storm's area, each switched on top.
class OnTopRulers {
public:
    OnTopRulers(const std::string& program, const window_driver::XServer& server,
                const window_driver::XConnection& x)
        : band_(launch_on(program, server.display()), x, rulers, {40, 150}, 150,
                stay_on_top_button()),
          processes_(band_.processes) {}

    std::chrono::nanoseconds cpu() const {
        std::chrono::nanoseconds sum{};
        for (const auto& process : processes_) sum += figures_of(process->pid()).cpu;
        return sum;
    }

    // Until none has used a processor for a while.
    void wait_until_quiet() const {
        const auto deadline = Clock::now() + std::chrono::minutes(2);
        auto last = cpu();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const auto now = cpu();
            if (now - last < std::chrono::microseconds(500)) return;
            if (Clock::now() > deadline) throw std::runtime_error("the rulers never went quiet");
            last = now;
        }
    }

    std::vector<double> peak_resident_kib() const {
        std::vector<double> peaks;
        for (const auto& process : processes_) {
            peaks.push_back(static_cast<double>(figures_of(process->pid()).peak_resident_kib));
        }
        return peaks;
    }

    // Each is sent SIGTERM in turn; the time until it has ended, at most `patience`.
    std::vector<double> ending_ms(std::chrono::milliseconds patience) {
        std::vector<double> times;
        for (auto& process : processes_) {
            const auto sent = Clock::now();
            process->send_signal(SIGTERM);
            process->wait_for_exit(patience);
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        return times;
    }

private:
    window_driver::ProgramsOnTop band_;
    std::vector<std::unique_ptr<window_driver::ChildProcess>>& processes_;
};

struct Setting {
    int runs = 5;
    std::string program = DROPBAR;
};

Setting parse(int argc, char** argv) {
    Setting setting;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") {
            setting.runs = std::max(1, std::stoi(argv[i + 1]));
        } else if (option == "--program") {
            setting.program = argv[i + 1];
        } else {
            throw std::runtime_error("usage: ruler_storm_bench [--runs N] [--program PATH]");
        }
    }
    if (argc % 2 == 0)
        throw std::runtime_error("usage: ruler_storm_bench [--runs N] [--program PATH]");
    return setting;
}

void run(const Setting& setting) {
    window_driver::XServer server(window_driver::XServerOptions{{1280, 1024}});
    window_driver::XConnection x(server.display());
    OnTopRulers band(setting.program, server, x);
    std::map<int, std::vector<double>> per_change_us;
    for (int run = 0; run < setting.runs; ++run) {
        for (const int windows : {10, 40}) {
            window_driver::StackingStorm storm(server.display(), storm_area, windows);
            band.wait_until_quiet();
            const auto before = band.cpu();
            storm.stir(changes);
            band.wait_until_quiet();
            const auto used = band.cpu() - before;
            per_change_us[windows].push_back(
                std::chrono::duration<double, std::micro>(used).count() / rulers / changes);
        }
    }
    std::printf("\n%s, %d on top, %d stacking changes a run (median of %d)\n",
                setting.program.c_str(), rulers, changes, setting.runs);
    std::printf("  CPU per change and ruler, 10 windows, us   %10.1f\n", median(per_change_us[10]));
    std::printf("  CPU per change and ruler, 40 windows, us   %10.1f   x %.2f\n",
                median(per_change_us[40]), median(per_change_us[40]) / median(per_change_us[10]));
    std::printf("  peak resident memory, KiB (median ruler)   %10.0f\n",
                median(band.peak_resident_kib()));

    window_driver::StackingStorm storm(server.display(), storm_area, 40);
    std::atomic<bool> storming = true;
    std::thread stirring([&] {
        while (storming) storm.stir(50);
    });
    const std::chrono::seconds patience(30);
    const std::vector<double> ending = band.ending_ms(patience);
    storming = false;
    stirring.join();
    std::printf("  SIGTERM to exit during a storm, ms (median)   %7.1f (longest %.1f%s)\n",
                median(ending), *std::max_element(ending.begin(), ending.end()),
                *std::max_element(ending.begin(), ending.end()) >= 1000.0 * patience.count()
                    ? ", gave up waiting"
                    : "");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        const bench::Setting setting = bench::parse(argc, argv);
        std::printf("load average before: %s\n", bench::load_average().c_str());
        bench::run(setting);
        std::printf("\nload average after: %s\n", bench::load_average().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ruler_storm_bench: %s\n", error.what());
        return 1;
    }
}
