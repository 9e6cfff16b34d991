// The stay-on-top switch: off at the start and switched off, a window raised
// over the ruler hides it; on, the environment keeps the ruler above other
// windows, and a window raised over it does not hide it. Its place, size and
// face never change.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/window/driver/wait.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using StayOnTop = Scenario;

TEST_P(StayOnTop, KeepsTheRulerAboveOtherWindowsOnlyWhileOn) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect start = ruler->bounds();
    const Rgb other_colour{200, 30, 90};
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};
    struct Round {
        const char* name;
        bool switched;  // the switch is clicked first
        bool on;
    };
    const Round rounds[] = {{"off at the start", false, false},
                            {"switched on", true, true},
                            {"switched off", true, false},
                            {"switched on again", true, true}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // The last round's window may still hide the button: the click must find it.
        ASSERT_TRUE(ruler->shows(*mirror)) << "the ruler does not show again";
        if (round.switched) ruler->click_button(*mirror, RulerButton::stay_on_top);
        std::map<std::string, bool> views;
        EXPECT_TRUE(window_driver::wait_until(
            [&] {
                views = ruler->kept_on_top();
                for (const auto& [view, kept] : views) {
                    if (kept != round.on) return false;
                }
                return !views.empty();
            },
            ruler->patience()))
            << "no view of the environment, or one that differs: "
            << ::testing::PrintToString(views);
        EXPECT_EQ(ruler->bounds(), start);
        EXPECT_TRUE(ruler->shows(*mirror));
        if (!driver().can(Ability::other_windows)) continue;
        // Closed again at the end of the round.
        const auto other = ruler->open_other_window(over, other_colour);
        other->bring_to_front();
        if (round.on) {
            EXPECT_TRUE(ruler->shows(*mirror)) << "a window raised over the ruler hides it";
        } else {
            EXPECT_TRUE(window_driver::wait_until(
                [&] {
                    const Bitmap seen = ruler->screen(ruler->bounds());
                    return seen == Bitmap(seen.width(), seen.height(), other_colour);
                },
                ruler->patience()))
                << "an ordinary ruler stays above other windows";
        }
        EXPECT_EQ(ruler->bounds(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, StayOnTop, ::testing::ValuesIn(rows({Ability::clicks})),
                         row_name);

}  // namespace
}  // namespace ruler::window_tests
