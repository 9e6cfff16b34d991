// Tool buttons as the composed window face shows them through a click.
#include <gtest/gtest.h>

#include "ruler/buttons/button_painter.h"
#include "tests/core/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Bitmap;
using ruler::ButtonLook;
using ruler::Rgb;
using ruler::TBitBtn;
using ruler::testing::RunningDropbar;
using ruler::testing::RunningSpanbar;

// Compares buttons cut out of the composed window face with the same buttons painted alone. The
// form receives mouse events, composes its face in these colours, and the cut-out must match pixel
// for pixel. Both sides need the same colours, or equal states would still differ. One test also
// follows layout changes through the backend's invalidation count.
constexpr ruler::SystemColors colors{{212, 208, 200}, {128, 128, 128}, {255, 255, 255}, {0, 0, 0}};

Bitmap shown(const Bitmap& face, const TBitBtn& button) {
    Bitmap part(button.Width(), button.Height());
    // The negative offset brings the button's top-left corner to (0, 0), and the clip drops the
    // rest of the face.
    part.blit(face, {-button.Left(), -button.Top()}, part.bounds());
    return part;
}

Bitmap look(const TBitBtn& button, const ButtonLook& state) {
    Bitmap alone(button.Width(), button.Height());
    ruler::paint_tool_button(alone, {0, 0}, button.Glyph(), state, colors);
    return alone;
}

TEST(ButtonFace, HeldDownLooksPressedAndAfterTheClickUpAgain) {
    RunningSpanbar ruler;
    for (int number : {1, 2, 3, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(number);
        // All the clicks go to one ruler, so button and centre are looked up anew after whatever
        // the previous command changed.
        const TBitBtn& button = ruler.form->button(RulerButton{number});
        const ruler::Point centre = RunningSpanbar::centre_of(button);
        ruler.form->mouse_down(centre);
        EXPECT_EQ(shown(ruler.form->compose(colors), button),
                  look(button, {true, true, true, button.Layout()}));
        ruler.form->mouse_up(centre);
        // The command has run: no focus frame and no disabled look are left.
        EXPECT_EQ(shown(ruler.form->compose(colors), button),
                  look(button, {true, false, false, button.Layout()}));
    }
}

TEST(ButtonFace, DropbarsLengthSwitchShowsItsArrowTipOnePixelFurtherLeft) {
    constexpr Rgb navy{0, 0, 128};
    RunningDropbar ruler;
    const TBitBtn& length_switch = *ruler.form->BitBtn8;
    const Bitmap before = shown(ruler.form->compose(colors), length_switch);
    // Row 12 is the button's last row. The click switches the glyph from left to right layout,
    // which draws the picture one column further left, so the tip goes from column 8 to 7 and
    // leaves face colour behind.
    EXPECT_EQ(before.pixel(8, 12), navy);
    EXPECT_EQ(before.pixel(7, 12), colors.face);

    ruler.click(RulerButton::length);
    const Bitmap after = shown(ruler.form->compose(colors), length_switch);
    EXPECT_EQ(after.pixel(7, 12), navy);
    EXPECT_EQ(after.pixel(8, 12), colors.face);
}

}  // namespace

namespace {

TEST(ButtonFace, SettingTheLayoutItHasAlreadyRepaintsNothing) {
    RunningSpanbar ruler;
    TBitBtn& button = *ruler.form->BitBtn8;
    const int before = ruler.window->invalidations;
    button.SetLayout(ruler::TButtonLayout::blGlyphLeft);
    EXPECT_EQ(ruler.window->invalidations, before);
    button.SetLayout(ruler::TButtonLayout::blGlyphRight);
    // Only growth is asked for, so a real change may invalidate more than once.
    EXPECT_GT(ruler.window->invalidations, before);
}

}  // namespace
