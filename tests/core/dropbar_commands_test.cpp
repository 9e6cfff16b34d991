// What the vertical ruler does differently: its create handler and the glyph
// placement its length switch keeps after losing the focus.
#include <gtest/gtest.h>

#include "tests/core/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Point;
using ruler::Size;
using ruler::TButtonLayout;
using ruler::testing::RunningDropbar;

// Centring has to use the size left after the create handler has narrowed the window: (1024 - 51)
// / 2 gives 486 and (768 - 331) / 2 gives 218, both rounded down. A wider window at that moment
// would start further left.
TEST(DropbarStartUp, CentredAsNarrowedByItsCreateHandler) {
    RunningDropbar ruler({1024, 768});
    EXPECT_EQ(ruler.backend->taskbar_name, "Dropbar");
    EXPECT_EQ(ruler.window->size, (Size{51, 331}));
    EXPECT_EQ(ruler.position(), (Point{486, 218}));
    EXPECT_EQ(ruler.form->Image1->Height(), 260);
    EXPECT_EQ(ruler.form->Image2->Height(), 497);
}

TEST(DropbarLengthSwitch, GlyphPlacedRightFromTheFirstExitOnForGood) {
    RunningDropbar ruler;
    const ruler::TBitBtn& length_switch = *ruler.form->BitBtn8;
    EXPECT_EQ(length_switch.Layout(), TButtonLayout::blGlyphLeft);
    ruler.click(RulerButton::length);
    EXPECT_EQ(length_switch.Layout(), TButtonLayout::blGlyphRight);
    EXPECT_TRUE(length_switch.Enabled());
    // The second length click switches back and the two stay_on_top clicks cancel out, so the
    // layout is checked after both kinds of switch and a plain nudge.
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

// The glyph moves when the button loses the focus, not when its command runs. The press alone
// leaves it on the left, and Expanded is still 0 at the end, which shows that the length never
// changed.
TEST(DropbarLengthSwitch, LosingTheFocusAnotherWayAlsoPlacesItRight) {
    RunningDropbar ruler;
    const Point on_switch = RunningDropbar::centre_of(*ruler.form->BitBtn8);
    ruler.form->mouse_down(on_switch);
    ruler.form->mouse_up({0, 0});  // released off: no command
    EXPECT_EQ(ruler.form->BitBtn8->Layout(), TButtonLayout::blGlyphLeft);
    ruler.click(RulerButton::nudge_left);  // the press on another button takes the focus
    EXPECT_EQ(ruler.form->BitBtn8->Layout(), TButtonLayout::blGlyphRight);
    EXPECT_EQ(ruler.form->Expanded, 0);
}

TEST(DropbarSibling, OpensSpanbar) {
    RunningDropbar ruler;
    // The hint carries the bare program name, while the window is asked for the file name with its
    // .exe suffix.
    EXPECT_EQ(ruler.form->BitBtn5->Hint(), "Spanbar");
    ruler.click(RulerButton::sibling);
    EXPECT_EQ(ruler.window->opened, (std::vector<std::string>{"Spanbar.exe"}));
}

}  // namespace
