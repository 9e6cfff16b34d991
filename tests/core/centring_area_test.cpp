// Which area a ruler is centred on, from the monitors and heads a display
// lists: the primary monitor, the one at the desktop's origin, the first head,
// the screen, in that order.
#include "ruler/centring_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ruler {
namespace {

// Runs tables of made-up desktops through the two functions that choose where a ruler is centred.
// One settles the matter from the monitors alone or returns nothing; the other goes on to the
// heads and then the screen. The same desktops serve twice, for the chosen area and for agreement
// between the two functions. Rectangles are given by their edges, so the one from 800 to 1824 is
// 1024 wide.
constexpr Rect left_800{0, 0, 800, 600};
constexpr Rect right_1024{800, 0, 1824, 768};
constexpr Rect wide_screen{0, 0, 1824, 768};

struct Case {
    const char* name;
    // Filled in the order monitors, heads, screen; each monitor is a rectangle with its primary
    // flag.
    DesktopLayout desktop;
    Rect expected;
};

// Each row is arranged so that a wrong order of preference gives another answer. With a lone
// monitor at (100, 100) that is not primary, for instance, the first head wins, not that monitor
// and not the whole screen.
std::vector<Case> desktops() {
    return {
        {"primary monitor right of another",
         {{{{0, 0, 1024, 1080}, false}, {{1024, 0, 2944, 1080}, true}}, {}, {0, 0, 2944, 1080}},
         {1024, 0, 2944, 1080}},
        {"primary monitor wins over heads",
         {{{right_1024, true}}, {left_800}, wide_screen},
         right_1024},
        {"no primary: the monitor at the origin, listed last",
         {{{right_1024, false}, {left_800, false}}, {right_1024}, wide_screen},
         left_800},
        {"an empty primary counts for nothing",
         {{{{}, true}, {left_800, false}}, {}, wide_screen},
         left_800},
        {"no monitor at the origin: the first head",
         {{{{100, 100, 900, 700}, false}}, {right_1024, left_800}, wide_screen},
         right_1024},
        {"heads only: the first", {{}, {left_800, right_1024}, wide_screen}, left_800},
        {"nothing listed: the screen", {{}, {}, wide_screen}, wide_screen},
    };
}

TEST(CentringArea, FollowsThePrimaryThenTheOriginThenTheFirstHeadThenTheScreen) {
    for (const Case& c : desktops()) EXPECT_EQ(centring_area(c.desktop), c.expected) << c.name;
}

// The X11 backend asks for the heads only when the monitors leave the choice open.
TEST(CentringArea, EitherTheMonitorsDecideAloneOrTheHeadsAndScreenDo) {
    for (const Case& c : desktops()) {
        const DesktopLayout& d = c.desktop;
        const auto settled = centring_monitor(d.monitors, d.screen);
        if (settled) {
            EXPECT_EQ(centring_area(d), *settled) << c.name;
            // Once the monitors have settled it, emptying the head list must change nothing, so a
            // caller may skip asking for the heads.
            EXPECT_EQ(centring_area({d.monitors, {}, d.screen}), *settled) << c.name;
        } else {
            // When they settle nothing, dropping them must change nothing either: an unusable
            // monitor may not sway the choice among heads.
            EXPECT_EQ(centring_area(d), centring_area({{}, d.heads, d.screen})) << c.name;
        }
    }
}

struct MonitorCase {
    const char* name;
    std::vector<Monitor> monitors;
    Rect screen;
    // Empty when the monitors leave the choice to the heads or the screen.
    std::optional<Rect> expected;
};

// The origin here is the screen's own top-left corner: with a screen starting at (800, 0), the
// monitor at (0, 0) is passed over. A monitor of zero width counts as empty even when it sits at
// that corner.
TEST(CentringMonitor, ThePrimaryElseTheOneAtTheScreensTopLeftElseNothing) {
    const MonitorCase cases[] = {
        {"the primary, listed after the monitor at the origin",
         {{left_800, false}, {right_1024, true}},
         wide_screen,
         right_1024},
        {"no primary: the one at the origin",
         {{right_1024, false}, {left_800, false}},
         wide_screen,
         left_800},
        {"a screen away from (0,0): the monitor at its top-left",
         {{left_800, false}, {right_1024, false}},
         {800, 0, 1824, 768},
         right_1024},
        {"an empty primary and none at the origin",
         {{{}, true}, {{100, 100, 900, 700}, false}},
         wide_screen,
         std::nullopt},
        {"an empty monitor at the origin", {{{0, 0, 0, 600}, false}}, wide_screen, std::nullopt},
        {"no monitors", {}, wide_screen, std::nullopt},
    };
    for (const MonitorCase& c : cases) {
        EXPECT_EQ(centring_monitor(c.monitors, c.screen), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ruler
