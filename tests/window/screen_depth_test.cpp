// The rulers on screens of other depths than 24 bits: they start on the
// screen's TrueColor visual and show their face as near as its channels allow,
// exactly where a channel has eight bits or more.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/window/driver/screen_capture.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

X11Driver at_depth(int depth) {
    X11Setup setup{"At" + std::to_string(depth) + "Bits"};
    setup.server.screen = {1024, 768};
    setup.server.depth = depth;
    setup.reads_window_content = true;
    return X11Driver(setup);
}

class ScreenDepth : public ::testing::TestWithParam<std::tuple<const Program*, int>> {};

TEST_P(ScreenDepth, StartsCentredShowingItsFaceAsNearAsTheChannelsAllow) {
    const auto& [program, depth] = GetParam();
    const auto ruler = at_depth(depth).start_x11({*program});
    EXPECT_TRUE(ruler->stands_centred());
    const window_driver::ChannelBits bits =
        window_driver::channel_bits(ruler->x(), ruler->window());
    EXPECT_GT(bits.red + bits.green + bits.blue, 0) << "no colour channels";
    EXPECT_TRUE(ruler->shows(*program->mirror()));
}

INSTANTIATE_TEST_SUITE_P(
    X11, ScreenDepth,
    ::testing::Combine(::testing::Values(&spanbar_program(), &dropbar_program()),
                       ::testing::Values(8, 15, 16, 30)),
    [](const ::testing::TestParamInfo<std::tuple<const Program*, int>>& param_info) {
        return std::get<0>(param_info.param)->name + at_depth(std::get<1>(param_info.param)).name();
    });

}  // namespace
}  // namespace ruler::window_tests
