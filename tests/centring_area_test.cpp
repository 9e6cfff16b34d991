// Which area a ruler is centred on, from the monitors and heads a display
// lists: the primary monitor, the one at the desktop's origin, the first head,
// the screen, in that order.
#include "ruler/centring_area.h"

#include <gtest/gtest.h>

namespace ruler {
namespace {

constexpr Rect left_800{0, 0, 800, 600};
constexpr Rect right_1024{800, 0, 1824, 768};
constexpr Rect wide_screen{0, 0, 1824, 768};

struct Case {
    const char* name;
    DesktopLayout desktop;
    Rect expected;
};

TEST(CentringArea, FollowsThePrimaryThenTheOriginThenTheFirstHeadThenTheScreen) {
    const Case cases[] = {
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
    for (const Case& c : cases) EXPECT_EQ(centring_area(c.desktop), c.expected) << c.name;
}

}  // namespace
}  // namespace ruler
