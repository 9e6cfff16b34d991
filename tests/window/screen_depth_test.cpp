// The rulers on screens of other depths than 24 bits: they start on the
// screen's TrueColor visual and show their face as near as its channels allow,
// exactly where a channel has eight bits or more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "ruler/system_colors.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/ruler_on_server.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

constexpr Size screen{1024, 768};

// Whether an 8-bit value read back from a channel of `bits` bits is the
// channel's level nearest to `wanted`, its levels spread evenly over 0..255.
bool nearest_level(std::uint8_t seen, std::uint8_t wanted, int bits) {
    if (bits >= 8) return seen == wanted;
    const int level = seen >> (8 - bits);
    const int top = (1 << bits) - 1;
    return 2 * std::abs(level * 255 - wanted * top) <= 255;
}

// The first pixel not as near to the face as the channels allow; empty if none.
std::string farther_than_channels_allow(const Bitmap& seen, const Bitmap& face,
                                        window_driver::ChannelBits bits) {
    if (seen.size() != face.size()) return "the window is not the face's size";
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const Rgb s = seen.pixel(x, y);
            const Rgb f = face.pixel(x, y);
            if (nearest_level(s.r, f.r, bits.red) && nearest_level(s.g, f.g, bits.green) &&
                nearest_level(s.b, f.b, bits.blue)) {
                continue;
            }
            return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") reads (" +
                   std::to_string(s.r) + "," + std::to_string(s.g) + "," + std::to_string(s.b) +
                   ") for (" + std::to_string(f.r) + "," + std::to_string(f.g) + "," +
                   std::to_string(f.b) + ")";
        }
    }
    return {};
}

class ScreenDepth : public ::testing::TestWithParam<std::tuple<Program, int>> {};

TEST_P(ScreenDepth, StartsCentredShowingItsFaceAsNearAsTheChannelsAllow) {
    const auto& [program, depth] = GetParam();
    window_driver::XServerOptions options;
    options.screen = screen;
    options.depth = depth;
    RulerOnServer ruler(program, options);
    const auto mirror = program.mirror();
    const Point centred{(screen.width - mirror->Width()) / 2,
                        (screen.height - mirror->Height()) / 2};
    EXPECT_TRUE(window_stands_at([&] { return ruler.bounds(); }, centred));

    const window_driver::ChannelBits bits = window_driver::channel_bits(ruler.x, ruler.window);
    EXPECT_GT(bits.red + bits.green + bits.blue, 0) << "no colour channels";
    const Bitmap face = mirror->compose(fixed_system_colors);
    std::string difference;
    EXPECT_TRUE(window_driver::wait_until([&] {
        difference = farther_than_channels_allow(
            window_driver::capture_window(ruler.x, ruler.window), face, bits);
        return difference.empty();
    })) << difference;
}

INSTANTIATE_TEST_SUITE_P(X11, ScreenDepth,
                         ::testing::Combine(::testing::Values(spanbar_program(), dropbar_program()),
                                            ::testing::Values(8, 15, 16, 30)),
                         [](const ::testing::TestParamInfo<std::tuple<Program, int>>& param_info) {
                             return program_name(std::get<0>(param_info.param)) + "At" +
                                    std::to_string(std::get<1>(param_info.param)) + "Bits";
                         });

}  // namespace
}  // namespace ruler::window_tests
