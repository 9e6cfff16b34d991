// Both rulers on sway with a second output of scale 2 beside a first of
// scale 1: dragged across, a ruler shows each of its pixels as a 2 x 2 block
// of device pixels there, exactly, and as one pixel again back on the first;
// a nudge on the second moves it one logical pixel.
#include <gtest/gtest.h>

#include "tests/sway/ruler_on_sway.h"

namespace ruler::sway_tests {
namespace {

constexpr Size output_size{1280, 1024};
const sway_driver::FurtherOutput doubled{{output_size.width, 0}, output_size, 2};

class MixedScales : public ::testing::TestWithParam<const Program*> {};

TEST_P(MixedScales, EachRulerPixelIsABlockOfTheScaleOfTheOutputItShowsOn) {
    RulerOnSway ruler(*GetParam(), {output_size, 1, {doubled}});
    ASSERT_TRUE(ruler.shows_face()) << "at the start on scale 1";
    const Point grip = face_point(*ruler.mirror);
    // Wholly on the output the drag ends on, well inside it.
    const auto drag_to = [&](Point at) {
        const Point from = ruler.on_output(grip);
        ruler.pointer.drag(from, {from.x + at.x - ruler.at.x, from.y + at.y - ruler.at.y});
        ruler.at = at;
    };
    drag_to({output_size.width + 100, ruler.at.y + 20});
    EXPECT_TRUE(ruler.shows_face()) << "dragged onto scale 2";
    ruler.click_button(RulerButton::nudge_right);
    ++ruler.at.x;
    EXPECT_TRUE(ruler.shows_face()) << "nudged on scale 2";
    ruler.click_button(RulerButton::scale);
    EXPECT_TRUE(ruler.shows_face()) << "switched to the pixel scale on scale 2";
    drag_to({100, ruler.at.y - 40});
    EXPECT_TRUE(ruler.shows_face()) << "dragged back onto scale 1";
}

INSTANTIATE_TEST_SUITE_P(Sway, MixedScales,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::sway_tests
