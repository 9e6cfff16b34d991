// Both rulers on sway with a second output of scale 2 beside a first of
// scale 1: dragged across, a ruler shows each of its pixels as a 2 x 2 block
// of device pixels there, exactly, and as one pixel again back on the first;
// a nudge on the second moves it one logical pixel.
#include <gtest/gtest.h>

#include "tests/sway/sway_driver.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

constexpr Size output_size{1280, 1024};
const sway_driver::FurtherOutput doubled{{output_size.width, 0}, output_size, 2};

class MixedScales : public ::testing::TestWithParam<const Program*> {};

TEST_P(MixedScales, EachRulerPixelIsABlockOfTheScaleOfTheOutputItShowsOn) {
    const auto ruler = SwayDriver({output_size, 1, {doubled}}).start_own({*GetParam()});
    const auto mirror = GetParam()->mirror();
    ASSERT_TRUE(ruler->stands_centred());
    Point at = ruler->position();
    ASSERT_TRUE(ruler->shows(*mirror)) << "at the start on scale 1";
    const Point grip = face_point(*mirror);
    // Wholly on the output the drag ends on, well inside it.
    const auto drag_to = [&](Point to) {
        const Point from{at.x + grip.x, at.y + grip.y};
        ruler->drag(from, {from.x + to.x - at.x, from.y + to.y - at.y});
        at = to;
    };
    drag_to({output_size.width + 100, at.y + 20});
    EXPECT_TRUE(ruler->shows_face_at(*mirror, at)) << "dragged onto scale 2";
    const auto click_button = [&](RulerButton which) {
        const Point button = centre_of(mirror->button(which));
        ruler->click({at.x + button.x, at.y + button.y});
        mirror_click(*mirror, which);
    };
    click_button(RulerButton::nudge_right);
    ++at.x;
    EXPECT_TRUE(ruler->shows_face_at(*mirror, at)) << "nudged on scale 2";
    click_button(RulerButton::scale);
    EXPECT_TRUE(ruler->shows_face_at(*mirror, at)) << "switched to the pixel scale on scale 2";
    drag_to({100, at.y - 40});
    EXPECT_TRUE(ruler->shows_face_at(*mirror, at)) << "dragged back onto scale 1";
}

INSTANTIATE_TEST_SUITE_P(Sway, MixedScales,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::window_tests
