// The horizontal Windows ruler's window commands under Wine: a face drag, the
// nudges, the length and scale switches and the stay-on-top switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/window/driver/wait.h"
#include "tests/wine/mirrors.h"
#include "tests/wine/ruler_under_wine.h"

namespace ruler::wine_tests {
namespace {

// The parameter says whether a window manager runs. gtest builds the fixture anew for each test,
// so every test starts a ruler and a mirror of its own.
class SpanbarUnderWine : public ::testing::TestWithParam<bool> {
protected:
    RulerUnderWine ruler{{"Spanbar", GetParam()}};
    std::unique_ptr<TRulerForm> mirror = mirror_of("Spanbar");
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

TEST_P(SpanbarUnderWine, FaceDragMovesTheWindowAndANudgeStartsFromThere) {
    ASSERT_TRUE(ruler.shows(*mirror));
    const Point start = ruler.position();
    const Point grip{20, 8};  // the scale, away from every button
    const Point moved{37, 53};
    // Both ends of the drag are offset from the same grip, so the window must move by exactly (37,
    // 53), wherever on the face it was taken.
    ruler.pointer.drag(ruler.on_screen(grip), ruler.on_screen(grip) + moved);
    EXPECT_TRUE(ruler.stands_at(start + moved));
    ruler.click_button(*mirror, RulerButton::nudge_right);
    // The nudge counts from the dragged position, (38, 53) from the start; a ruler still holding
    // its old position would land at (1, 0).
    EXPECT_TRUE(ruler.stands_at(start + moved + Point{1, 0}));
    EXPECT_TRUE(ruler.shows(*mirror));
}

TEST_P(SpanbarUnderWine, NudgesMoveOnePixelAndADoubleClickTwo) {
    struct Nudge {
        RulerButton button;
        Point by;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}},
                            {RulerButton::nudge_down, {0, 1}}};
    ASSERT_TRUE(ruler.shows(*mirror));
    // Carried along from click to click, since each nudge starts where the last one ended. The
    // four cancel out: left gives (-1, 0), right (0, 0), up (0, -1) and down (0, 0) from the
    // start.
    Point expected = ruler.position();
    for (const Nudge& nudge : nudges) {
        ruler.click_button(*mirror, nudge.button);
        expected = expected + nudge.by;
        EXPECT_TRUE(ruler.stands_at(expected)) << "BitBtn" << static_cast<int>(nudge.button);
    }
    ruler.double_click_button(*mirror, RulerButton::nudge_down);
    // Both presses of the double click must count, so the ruler ends two pixels lower, not one.
    EXPECT_TRUE(ruler.stands_at(expected + Point{0, 2})) << "double click on BitBtn4";
}

TEST_P(SpanbarUnderWine, LengthAndScaleSwitchesResizeWithLeftAndTopKept) {
    // Each button is pressed twice, in turn, on the same ruler, so a size holds only after the
    // steps before it: the second press of length gives 500 wide at a height of 59 because the
    // scale was switched in between.
    expect_layout_steps(ruler, *mirror,
                        {{RulerButton::length, {745, 51}},
                         {RulerButton::scale, {800, 59}},
                         {RulerButton::length, {500, 59}},
                         {RulerButton::scale, {579, 51}}});
}

TEST_P(SpanbarUnderWine, StayOnTopSwitchMovesTheWindowBetweenBandsInPlace) {
    ASSERT_TRUE(ruler.shows(*mirror));
    const Rect start = ruler.bounds();
    // On, off and on again: the third click shows that switching off leaves the switch usable.
    for (const char* topmost : {"1", "0", "1"}) {
        ruler.click_button(*mirror, RulerButton::stay_on_top);
        EXPECT_TRUE(window_driver::wait_until([&] { return ruler.facts()["topmost"] == topmost; },
                                              std::chrono::seconds(60)))
            << "topmost should be " << topmost;
        EXPECT_EQ(ruler.bounds(), start);
        EXPECT_TRUE(ruler.shows(*mirror));
        // `_NET_WM_STATE` on a mapped window is kept by the window manager, so without one there
        // is nothing to compare.
        if (GetParam()) {
            const auto window = ruler.x_window();
            ASSERT_TRUE(window);
            const auto state = ruler.x.atom_names(*window, "_NET_WM_STATE");
            const bool above =
                std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
            EXPECT_EQ(above, std::string(topmost) == "1") << "the window manager's view";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Wine, SpanbarUnderWine, with_and_without_window_manager(),
                         window_manager_name);

}  // namespace
}  // namespace ruler::wine_tests
