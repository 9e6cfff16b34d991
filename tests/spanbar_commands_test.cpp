// The nine commands of the horizontal ruler, driven by clicks through the form.
#include <gtest/gtest.h>

#include "tests/running_ruler.h"

namespace {

using ruler::RulerButton;

using ruler::Point;
using ruler::Size;
using ruler::testing::RunningSpanbar;

// Clicks and mouse events go in through the form, and their effects are read back from the form's
// fields, its composed picture and what the fake window recorded. The layout test builds a ruler
// for each table row, because switches add up from click to click. The other tests get a newly
// started one with their fixture, whose protected base lets them use form, window, click and
// position by name.
class SpanbarTest : public ::testing::Test, protected RunningSpanbar {};

struct Shown {
    bool visible;
    Point at;
};

struct RowCase {
    const char* name;
    std::vector<RulerButton> clicks;  // buttons clicked from the start row
    int pixel_scale, expanded;
    Size window;
    std::array<Shown, 4> images;  // Image1..Image4; position checked only when visible
    Point first_button;           // BitBtn1; the others keep their offsets
};

// Scale and length are independent switches. Both click orders lead to the same 800 pixel wide
// layout, and undoing one keeps the other: shortening from there gives the 500 of the pixel row,
// while returning to numbers from the lengthened pixel scale gives 745, not the 579 of the start.
const RowCase row_cases[] = {
    {"start", {}, 0, 0, {579, 51}, {{{true, {0, 1}}, {true, {581, 1}}, {false, {}}, {false, {}}}},
     {174, 19}},
    {"lengthened", {RulerButton::length}, 0, 1, {745, 51},
     {{{true, {0, 1}}, {true, {558, 1}}, {false, {}}, {false, {}}}}, {174, 19}},
    {"pixel", {RulerButton::scale}, 1, 0, {500, 59}, {{{false, {}}, {false, {}}, {true, {0, 1}}, {true, {504, 1}}}},
     {116, 23}},
    {"pixel lengthened in one step", {RulerButton::length, RulerButton::scale}, 1, 1, {800, 59},
     {{{false, {}}, {false, {}}, {true, {0, 1}}, {true, {491, 1}}}}, {116, 23}},
    {"pixel then lengthened", {RulerButton::scale, RulerButton::length}, 1, 1, {800, 59},
     {{{false, {}}, {false, {}}, {true, {0, 1}}, {true, {491, 1}}}}, {116, 23}},
    {"shortened from pixel lengthened", {RulerButton::scale, RulerButton::length, RulerButton::length}, 1, 0, {500, 59},
     {{{false, {}}, {false, {}}, {true, {0, 1}}, {true, {504, 1}}}}, {116, 23}},
    {"numbered again, still lengthened", {RulerButton::length, RulerButton::scale, RulerButton::scale}, 0, 1, {745, 51},
     {{{true, {0, 1}}, {true, {558, 1}}, {false, {}}, {false, {}}}}, {174, 19}},
};

// Neighbours within a group stand 17 pixels apart: BitBtn1-4, BitBtn5-6, then
// BitBtn7, BitBtn9, BitBtn8. Offsets from BitBtn1, in button number order.
constexpr int numbered_offsets[9] = {0, 17, 34, 51, 99, 116, 173, 207, 190};
// The steps of 17 within a group stay, but the groups stand further apart: BitBtn5 is 117 from
// BitBtn1 instead of 99, and BitBtn7 209 instead of 173.
constexpr int pixel_offsets[9] = {0, 17, 34, 51, 117, 134, 209, 243, 226};

TEST(SpanbarLayout, EachStateShowsItsLayoutRow) {
    for (const RowCase& row : row_cases) {
        SCOPED_TRACE(row.name);
        RunningSpanbar ruler;
        // Read before the clicks, since a change of layout may resize the window but must leave
        // its top left corner in place.
        const Point start = ruler.position();
        for (RulerButton button : row.clicks) ruler.click(button);

        EXPECT_EQ(ruler.form->PixelScale, row.pixel_scale);
        EXPECT_EQ(ruler.form->Expanded, row.expanded);
        EXPECT_EQ(ruler.form->StayOnTop, 0);
        EXPECT_EQ(ruler.window->size, row.window);
        EXPECT_EQ((Size{ruler.form->Width(), ruler.form->Height()}), row.window);
        EXPECT_EQ(ruler.position(), start);
        for (int i = 0; i < 4; ++i) {
            const ruler::TImage& image = ruler.form->image(i + 1);
            EXPECT_EQ(image.Visible(), row.images[i].visible) << image.Name();
            if (row.images[i].visible) {
                EXPECT_EQ((Point{image.Left(), image.Top()}), row.images[i].at) << image.Name();
            }
        }
        const int* offsets = row.pixel_scale == 1 ? pixel_offsets : numbered_offsets;
        // Buttons are numbered from 1 and the offsets from 0, so b = 7 is BitBtn8: in the start
        // row it is expected at 174 + 207 = 381, to the right of BitBtn9 at 174 + 190 = 364.
        for (int b = 0; b < 9; ++b) {
            const ruler::TBitBtn& button = ruler.form->button(RulerButton{b + 1});
            EXPECT_EQ((Point{button.Left(), button.Top()}),
                      (Point{row.first_button.x + offsets[b], row.first_button.y}))
                << button.Name();
        }
    }
}

}  // namespace

namespace {

// Comparing the whole composed picture also catches a leftover that the fields and the size would
// not show. The length pass must end where it began, because the scale pass goes on with the same
// ruler.
TEST_F(SpanbarTest, TwoSwitchesOfOneKindRestoreEverything) {
    for (RulerButton button : {RulerButton::length, RulerButton::scale}) {
        SCOPED_TRACE(static_cast<int>(button));
        const ruler::Bitmap before = form->compose(ruler::fixed_system_colors);
        const Size size = window->size;
        click(button);
        // Without this, a click that did nothing would pass every check below.
        EXPECT_NE(window->size, size);
        click(button);
        EXPECT_EQ(window->size, size);
        EXPECT_EQ(form->compose(ruler::fixed_system_colors), before);
        EXPECT_EQ(form->Expanded, 0);
        EXPECT_EQ(form->PixelScale, 0);
    }
}

struct NudgeCase {
    RulerButton button;
    Point moved_by;
};

TEST_F(SpanbarTest, NudgesMoveOneEdgeByOnePixelWithoutBound) {
    const NudgeCase nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                                 {RulerButton::nudge_right, {1, 0}},
                                 {RulerButton::nudge_up, {0, -1}},
                                 {RulerButton::nudge_down, {0, 1}}};
    for (const NudgeCase& nudge : nudges) {
        SCOPED_TRACE(static_cast<int>(nudge.button));
        // Starting from the corner of the screen, left and up must reach -1, which a position held
        // within the screen would not.
        window->at = {0, 0};
        const Size size = window->size;
        const std::size_t moves_before = window->moves.size();
        click(nudge.button);
        EXPECT_EQ(position(), nudge.moved_by);
        EXPECT_EQ(window->size, size);
        // A nudge is one move of the window, not several that add up to a pixel.
        EXPECT_EQ(window->moves.size(), moves_before + 1);
        EXPECT_FALSE(window->on_top);
    }
}

TEST_F(SpanbarTest, NudgeStartsFromWhereTheUserDraggedTheWindow) {
    // Set behind the form's back, so a nudge counted from a position remembered earlier would miss
    // (299, 201).
    window->at = {300, 200};  // the platform moved it
    click(RulerButton::nudge_left);
    click(RulerButton::nudge_down);
    EXPECT_EQ(position(), (Point{299, 201}));
}

// Both presses have to count in full: one pixel to the right for each, with the second neither
// swallowed nor treated as something else.
TEST_F(SpanbarTest, DoubleClickOnANudgeMovesTwoPixels) {
    const Point start = position();
    const Point p = centre_of(*form->BitBtn2);
    form->mouse_down(p);
    form->mouse_up(p);
    form->mouse_down(p);  // the second press of a double click
    form->mouse_up(p);
    EXPECT_EQ(position(), (Point{start.x + 2, start.y}));
}

TEST_F(SpanbarTest, StayOnTopSwitchesBandButKeepsPlaceAndSize) {
    const Point start = position();
    const Size size = window->size;
    for (bool expected : {true, false, true}) {
        click(RulerButton::stay_on_top);
        EXPECT_EQ(window->on_top, expected);
        EXPECT_EQ(form->StayOnTop, expected ? 1 : 0);
        EXPECT_EQ(position(), start);
        EXPECT_EQ(window->size, size);
    }
    // One call for each click, carrying the new state; a repeated or extra call would lengthen the
    // list.
    EXPECT_EQ(window->stay_on_top_calls, (std::vector<bool>{true, false, true}));
}

TEST_F(SpanbarTest, SiblingStartOpensDropbarAndChangesNothingElse) {
    EXPECT_EQ(form->BitBtn5->Hint(), "Dropbar");
    const ruler::Bitmap before = form->compose(ruler::fixed_system_colors);
    const Point start = position();
    click(RulerButton::sibling);
    // The second click must open the sibling again, as nothing remembers that it was already
    // started.
    click(RulerButton::sibling);
    EXPECT_EQ(window->opened, (std::vector<std::string>{"Dropbar.exe", "Dropbar.exe"}));
    EXPECT_EQ(position(), start);
    EXPECT_EQ(form->compose(ruler::fixed_system_colors), before);
}

TEST_F(SpanbarTest, QuitClosesTheWindowOnTopOrNot) {
    click(RulerButton::stay_on_top);
    click(RulerButton::quit);
    EXPECT_TRUE(window->closed);
}

TEST_F(SpanbarTest, PressMovedOffBeforeReleaseRunsNoCommand) {
    const Point start = position();
    const ruler::TBitBtn& nudge = *form->BitBtn1;
    form->mouse_down(centre_of(nudge));
    EXPECT_TRUE(nudge.shows_pressed());
    // Five pixels left of the button: the pressed look goes as soon as the pointer leaves, before
    // the release.
    form->mouse_move({nudge.Left() - 5, nudge.Top()});
    EXPECT_FALSE(nudge.shows_pressed());
    form->mouse_up({nudge.Left() - 5, nudge.Top()});
    EXPECT_EQ(position(), start);
    // The press alone gives the button the focus, and abandoning the command does not take it
    // back.
    EXPECT_EQ(form->focused_control(), &nudge);
    EXPECT_TRUE(nudge.Enabled());
}

TEST_F(SpanbarTest, FaceIsACaptionAndButtonsAreNot) {
    EXPECT_EQ(form->WMNCHitTest({0, 0}), ruler::HitArea::face);
    EXPECT_EQ(form->WMNCHitTest({100, 25}), ruler::HitArea::face);
    // One pixel left of BitBtn1, whose top left corner at (174, 19) is the next point tried.
    EXPECT_EQ(form->WMNCHitTest({173, 25}), ruler::HitArea::face);
    EXPECT_EQ(form->WMNCHitTest({174, 19}), ruler::HitArea::button);
    // Inside BitBtn8, 14 right of and 12 below its corner at (381, 19).
    EXPECT_EQ(form->WMNCHitTest({395, 31}), ruler::HitArea::button);
    const Point start = position();
    form->mouse_down({100, 25});  // the backend drags; the form does nothing
    form->mouse_up({100, 25});
    EXPECT_EQ(position(), start);
    // A press on the face gives no button the focus, unlike one on a button.
    EXPECT_EQ(form->focused_control(), nullptr);
}

}  // namespace
