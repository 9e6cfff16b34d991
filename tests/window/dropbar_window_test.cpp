// The vertical ruler as a real window: placed with the size its create
// handler leaves, lengthened downwards with its top kept.
#include <gtest/gtest.h>

#include "dropbar/form1.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

// Starts the vertical ruler program for each test, with or without a window manager, and compares
// its window with a form held in the test process. The form is handed to each click, so it follows
// the program's layout and later comparisons expect the new face. Positions and sizes are checked
// against fixed numbers as well, which the form cannot influence.
class DropbarWindow : public ::testing::TestWithParam<bool> {
protected:
    RulerOnScreen ruler{{DROPBAR_EXECUTABLE, GetParam()}};
    Mirror<dropbar::TForm1> mirror;
};

TEST_P(DropbarWindow, StartsCentredWithItsCreatedSize) {
    // Integer division drops half a pixel: a screen 768 rows high would give (768 - 331) / 2 =
    // 218.
    const Point centred{(test_screen.width - 51) / 2, (test_screen.height - 331) / 2};
    EXPECT_TRUE(ruler.stands_at(centred));
    EXPECT_EQ(ruler.bounds(), Rect::at(centred, {51, 331}));
    EXPECT_TRUE(ruler.shows(mirror));
}

TEST_P(DropbarWindow, EveryLayoutStateShowsItsComposedFaceWithLeftAndTopKept) {
    // The steps build on each other, so their order matters: the last one must lead back to the
    // created size.
    expect_layout_steps(ruler, mirror,
                        {{RulerButton::length, {51, 579}},
                         {RulerButton::scale, {59, 600}},
                         {RulerButton::length, {59, 400}},
                         {RulerButton::scale, {51, 331}}});
}

TEST_P(DropbarWindow, LengthSwitchGlyphStandsOnePixelFurtherLeftAfterItsFirstUse) {
    ASSERT_TRUE(ruler.shows(mirror));
    const TBitBtn& length_switch = *mirror.BitBtn8;
    const auto button_on_screen = [&] {
        return window_driver::capture(
            ruler.x, Rect::at(ruler.on_screen({length_switch.Left(), length_switch.Top()}),
                              {length_switch.Width(), length_switch.Height()}));
    };
    const Bitmap before = button_on_screen();
    ruler.click_button(mirror, RulerButton::length);
    ruler.click_button(mirror,
                       RulerButton::length);  // short again: the button stands where it stood
    ASSERT_TRUE(ruler.shows(mirror));
    const Bitmap after = button_on_screen();
    ASSERT_EQ(after.size(), before.size());
    int moved_pixels = 0;
    for (int y = 0; y < before.height(); ++y) {
        // The last column has no right neighbour in the earlier picture to compare with, so it is
        // left out.
        for (int x = 0; x + 1 < before.width(); ++x) {
            EXPECT_EQ(after.pixel(x, y), before.pixel(x + 1, y)) << x << ", " << y;
            // Counts pixels unlike their right neighbour, since a plain picture would pass the
            // comparison above without any shift.
            if (before.pixel(x, y) != before.pixel(x + 1, y)) ++moved_pixels;
        }
    }
    EXPECT_GT(moved_pixels, 0) << "the glyph must show for a shift to be seen";
}

INSTANTIATE_TEST_SUITE_P(X11, DropbarWindow, with_and_without_window_manager(),
                         window_manager_name);

}  // namespace
}  // namespace ruler::window_tests
