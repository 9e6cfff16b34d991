// What the server shows of a ruler where the face has not reached it yet: a
// part cleared to the window's background reads as the face colour, the very
// pixel value the face's own face-coloured pixels have, at any depth.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "ruler/system_colors.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

// Where the composed face shows the face colour; none if nowhere.
std::optional<Point> face_coloured_pixel(const Bitmap& face) {
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (face.pixel(x, y) == fixed_system_colors.face) return Point{x, y};
        }
    }
    return std::nullopt;
}

class FaceBackground : public ::testing::TestWithParam<std::tuple<const Program*, int>> {};

TEST_P(FaceBackground, APartClearedByAnotherClientShowsTheFaceColour) {
    const auto& [program, depth] = GetParam();
    X11Setup setup{"At" + std::to_string(depth) + "Bits"};
    setup.server.depth = depth;
    const auto ruler = X11Driver(setup).start_x11({*program});
    const auto mirror = program->mirror();
    const Bitmap face = mirror->compose(fixed_system_colors);
    const auto reference = face_coloured_pixel(face);
    ASSERT_TRUE(reference);
    // The face as the window holds it at this depth, painted: not of one colour.
    Bitmap shown;
    ASSERT_TRUE(window_driver::wait_until([&] {
        shown = window_driver::capture_window(ruler->x(), ruler->window());
        return shown.size() == face.size() &&
               shown != Bitmap(face.width(), face.height(), shown.pixel(0, 0));
    }));
    const Rgb face_colour = shown.pixel(reference->x, reference->y);
    if (depth == 24) {
        EXPECT_EQ(face_colour, fixed_system_colors.face);
    }

    // The whole window, scale and buttons included, and no expose to repaint it.
    XClearArea(ruler->x().get(), ruler->window(), 0, 0, 0, 0, False);
    XSync(ruler->x().get(), False);
    const Bitmap cleared = window_driver::capture_window(ruler->x(), ruler->window());
    ASSERT_EQ(cleared.size(), face.size());
    const Bitmap expected(face.width(), face.height(), face_colour);
    EXPECT_TRUE(cleared == expected) << window_driver::first_difference(cleared, expected);
}

INSTANTIATE_TEST_SUITE_P(
    X11, FaceBackground,
    ::testing::Combine(::testing::Values(&spanbar_program(), &dropbar_program()),
                       ::testing::Values(24, 16)),
    [](const ::testing::TestParamInfo<std::tuple<const Program*, int>>& param_info) {
        return std::get<0>(param_info.param)->name + std::string("At") +
               std::to_string(std::get<1>(param_info.param)) + "Bits";
    });

}  // namespace
}  // namespace ruler::window_tests
