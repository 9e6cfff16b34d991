// Where the rulers first show on desktops of several monitors: centred on the
// primary RandR monitor, else on the one at the desktop's origin, else on the
// first Xinerama head.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

std::vector<X11Driver> desktops() {
    X11Setup primary_right{"PrimaryRandrMonitorRightOfAnother"};
    primary_right.server.screen = {2944, 1080};
    primary_right.monitors = {{"LEFT", {0, 0, 1024, 1080}}, {"RIGHT", {1024, 0, 2944, 1080}, true}};
    primary_right.centred_on = Rect{1024, 0, 2944, 1080};

    X11Setup side_by_side{"RandrMonitorsWithoutPrimary"};
    side_by_side.server.screen = {1824, 768};
    // Listed right first: the origin decides, not the order.
    side_by_side.monitors = {{"RIGHT", {800, 0, 1824, 768}}, {"LEFT", {0, 0, 800, 600}}};
    side_by_side.centred_on = Rect{0, 0, 800, 600};

    // Xvfb lays its screens over each other at the origin and offers RandR
    // only without Xinerama: the heads here are 800x600 and 1024x768 at (0,0).
    X11Setup heads{"XineramaHeadsWithoutRandr"};
    heads.server.screen = {800, 600};
    heads.server.extra_arguments = {"-screen",   "1",          "1024x768x24",
                                    "+xinerama", "-extension", "RANDR"};
    heads.centred_on = Rect{0, 0, 800, 600};
    return {X11Driver(primary_right), X11Driver(side_by_side), X11Driver(heads)};
}

class Centring : public ::testing::TestWithParam<std::tuple<const Program*, X11Driver>> {};

TEST_P(Centring, OpensCentredOnTheChosenMonitor) {
    const auto& [program, desktop] = GetParam();
    const auto ruler = desktop.start_x11({*program});
    EXPECT_TRUE(ruler->stands_centred());
}

INSTANTIATE_TEST_SUITE_P(
    X11, Centring,
    ::testing::Combine(::testing::Values(&spanbar_program(), &dropbar_program()),
                       ::testing::ValuesIn(desktops())),
    [](const ::testing::TestParamInfo<std::tuple<const Program*, X11Driver>>& param_info) {
        return std::get<0>(param_info.param)->name + std::string("On") +
               std::get<1>(param_info.param).name();
    });

}  // namespace
}  // namespace ruler::window_tests
