// Where the rulers first show on desktops of several monitors: centred on the
// primary RandR monitor, else on the one at the desktop's origin, else on the
// first Xinerama head.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/window/driver/randr_monitors.h"
#include "tests/window/ruler_on_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

struct Desktop {
    const char* name;
    window_driver::XServerOptions server;
    std::vector<window_driver::MonitorLayout> monitors;  // defined before the ruler starts
    Rect centred_on;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

std::vector<Desktop> desktops() {
    Desktop primary_right{"PrimaryRandrMonitorRightOfAnother", {}, {}, {1024, 0, 2944, 1080}};
    primary_right.server.screen = {2944, 1080};
    primary_right.monitors = {{"LEFT", {0, 0, 1024, 1080}}, {"RIGHT", {1024, 0, 2944, 1080}, true}};

    Desktop side_by_side{"RandrMonitorsWithoutPrimary", {}, {}, {0, 0, 800, 600}};
    side_by_side.server.screen = {1824, 768};
    // Listed right first: the origin decides, not the order.
    side_by_side.monitors = {{"RIGHT", {800, 0, 1824, 768}}, {"LEFT", {0, 0, 800, 600}}};

    // Xvfb lays its screens over each other at the origin and offers RandR
    // only without Xinerama: the heads here are 800x600 and 1024x768 at (0,0).
    Desktop heads{"XineramaHeadsWithoutRandr", {}, {}, {0, 0, 800, 600}};
    heads.server.screen = {800, 600};
    heads.server.extra_arguments = {"-screen",   "1",          "1024x768x24",
                                    "+xinerama", "-extension", "RANDR"};
    return {primary_right, side_by_side, heads};
}

class Centring : public ::testing::TestWithParam<std::tuple<Program, Desktop>> {};

TEST_P(Centring, OpensCentredOnTheChosenMonitor) {
    const auto& [program, desktop] = GetParam();
    // Clang 14 cannot capture a structured binding.
    const auto& monitors = desktop.monitors;
    const auto define = [&monitors](const window_driver::XConnection& x) {
        if (!monitors.empty()) window_driver::define_monitors(x, monitors);
    };
    RulerOnServer ruler(program, desktop.server, define);
    const auto mirror = program.mirror();
    const Rect area = desktop.centred_on;
    const Point centred{area.left + (area.width() - mirror->Width()) / 2,
                        area.top + (area.height() - mirror->Height()) / 2};
    EXPECT_TRUE(window_stands_at([&] { return ruler.bounds(); }, centred));
}

INSTANTIATE_TEST_SUITE_P(
    X11, Centring,
    ::testing::Combine(::testing::Values(spanbar_program(), dropbar_program()),
                       ::testing::ValuesIn(desktops())),
    [](const ::testing::TestParamInfo<std::tuple<Program, Desktop>>& param_info) {
        return program_name(std::get<0>(param_info.param)) + "On" +
               std::get<1>(param_info.param).name;
    });

}  // namespace
}  // namespace ruler::window_tests
