// What the vertical ruler does differently: its create handler, its layout rows
// and the glyph placement its length switch keeps after losing the focus.
#include <gtest/gtest.h>

#include "tests/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Point;
using ruler::Size;
using ruler::TButtonLayout;
using ruler::testing::RunningDropbar;

// The position follows from the final size, not an earlier one: (1024 - 51) / 2 = 486 and (768 -
// 331) / 2 = 218, both rounded down.
TEST(DropbarStartUp, CentredAsNarrowedByItsCreateHandler) {
    RunningDropbar ruler({1024, 768});
    EXPECT_EQ(ruler.backend->taskbar_name, "Dropbar");
    EXPECT_EQ(ruler.window->size, (Size{51, 331}));
    EXPECT_EQ(ruler.position(), (Point{486, 218}));
    EXPECT_EQ(ruler.form->Image1->Height(), 260);
    EXPECT_EQ(ruler.form->Image2->Height(), 497);
}

struct RowCase {
    // Clicked in this order on a fresh ruler, which starts short and with the numbered scale.
    std::vector<RulerButton> clicks;
    Size window;
    Point image1, image2, image3, image4;  // checked where the state shows them
    Point first_button;
};

TEST(DropbarLayout, EachStateShowsItsLayoutRow) {
    // An image can be visible and still lie outside the window: in the first row Image1 starts at
    // 333 in a window 331 high, and in the third Image4 starts at 403 in one 400 high. An empty
    // point marks an image that the state hides.
    const RowCase cases[] = {
        {{}, {51, 331}, {1, 333}, {1, 0}, {}, {}, {18, 95}},
        {{RulerButton::length}, {51, 579}, {1, 320}, {1, 0}, {}, {}, {18, 95}},
        {{RulerButton::scale}, {59, 400}, {}, {}, {1, 0}, {1, 403}, {22, 120}},
        {{RulerButton::length, RulerButton::scale}, {59, 600}, {}, {}, {1, 0}, {1, 393}, {22, 120}},
    };
    // Neighbours within a group stand 15 pixels apart; BitBtn7, BitBtn9, BitBtn8.
    const int numbered_offsets[9] = {0, 15, 30, 45, 98, 113, 172, 202, 187};
    // Indexed by button number less one and added to the first button's top. With the pixel scale
    // BitBtn8 has index 7, so it stands at 120 + 245 = 365, below BitBtn9 at 120 + 230 = 350.
    const int pixel_offsets[9] = {0, 15, 30, 45, 115, 130, 215, 245, 230};
    for (const RowCase& row : cases) {
        RunningDropbar ruler;
        const Point start = ruler.position();
        for (RulerButton button : row.clicks) ruler.click(button);
        // In the expected states this is the row's index: 0 for no clicks, 1 for length, 2 for
        // scale, 3 for both.
        SCOPED_TRACE(ruler.form->PixelScale * 2 + ruler.form->Expanded);
        EXPECT_EQ(ruler.window->size, row.window);
        // The top left corner stays put while the window changes size.
        EXPECT_EQ(ruler.position(), start);
        const bool pixel = ruler.form->PixelScale == 1;
        const Point expected[4] = {row.image1, row.image2, row.image3, row.image4};
        for (int i = 0; i < 4; ++i) {
            const ruler::TImage& image = ruler.form->image(i + 1);
            // Images 1 and 2 belong to the numbered scale, 3 and 4 to the pixel scale: with pixel
            // false, i = 0 gives false == false, so Image1 must be visible.
            EXPECT_EQ(image.Visible(), pixel == (i >= 2)) << image.Name();
            if (image.Visible()) {
                EXPECT_EQ((Point{image.Left(), image.Top()}), expected[i]);
            }
        }
        const int* offsets = pixel ? pixel_offsets : numbered_offsets;
        for (int b = 0; b < 9; ++b) {
            const ruler::TBitBtn& button = ruler.form->button(RulerButton{b + 1});
            EXPECT_EQ((Point{button.Left(), button.Top()}),
                      (Point{row.first_button.x, row.first_button.y + offsets[b]}));
        }
    }
}

TEST(DropbarLengthSwitch, GlyphPlacedRightFromTheFirstExitOnForGood) {
    RunningDropbar ruler;
    const ruler::TBitBtn& length_switch = *ruler.form->BitBtn8;
    EXPECT_EQ(length_switch.Layout(), TButtonLayout::blGlyphLeft);
    ruler.click(RulerButton::length);
    EXPECT_EQ(length_switch.Layout(), TButtonLayout::blGlyphRight);
    EXPECT_TRUE(length_switch.Enabled());
    // Goes back to the short ruler, changes the scale, toggles stay on top twice and nudges: none
    // of these may bring the left placement back.
    for (RulerButton button : {RulerButton::length, RulerButton::scale, RulerButton::stay_on_top,
                               RulerButton::stay_on_top, RulerButton::nudge_left}) {
        ruler.click(button);
    }
    EXPECT_EQ(length_switch.Layout(), TButtonLayout::blGlyphRight);
    for (int other = 1; other <= 9; ++other) {
        if (other != 8) {
            EXPECT_EQ(ruler.form->button(RulerButton{other}).Layout(), TButtonLayout::blGlyphLeft);
        }
    }
}

TEST(DropbarLengthSwitch, LosingTheFocusAnotherWayAlsoPlacesItRight) {
    RunningDropbar ruler;
    const Point on_switch = RunningDropbar::centre_of(*ruler.form->BitBtn8);
    ruler.form->mouse_down(on_switch);
    ruler.form->mouse_up({0, 0});  // released off: no command
    // The press gave the switch the focus and the release did not take it away, so the glyph has
    // not moved yet.
    EXPECT_EQ(ruler.form->BitBtn8->Layout(), TButtonLayout::blGlyphLeft);
    ruler.click(RulerButton::nudge_left);  // the press on another button takes the focus
    EXPECT_EQ(ruler.form->BitBtn8->Layout(), TButtonLayout::blGlyphRight);
    // Still short: the glyph moved although the length command never ran.
    EXPECT_EQ(ruler.form->Expanded, 0);
}

TEST(DropbarSibling, OpensSpanbar) {
    RunningDropbar ruler;
    EXPECT_EQ(ruler.form->BitBtn5->Hint(), "Spanbar");
    ruler.click(RulerButton::sibling);
    // The window records the request, and comparing the whole list also rules out a second start.
    EXPECT_EQ(ruler.window->opened, (std::vector<std::string>{"Spanbar.exe"}));
}

}  // namespace
