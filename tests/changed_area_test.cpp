// The area a window repaints between two faces: every changed pixel inside,
// nothing when the face stayed the same.
#include "ruler/changed_area.h"

#include <gtest/gtest.h>

namespace {

using ruler::Bitmap;
using ruler::Rect;
using ruler::Rgb;

constexpr Rgb face{240, 240, 240};
constexpr Rgb ink{0, 0, 0};

TEST(ChangedArea, IsEmptyWhenTheFaceStayedTheSame) {
    const Bitmap shown(579, 51, face);
    EXPECT_TRUE(changed_area(shown, shown).empty());
}

TEST(ChangedArea, IsTheWholeFaceWhenNothingIsShownOrTheSizeChanged) {
    const Bitmap next(579, 51, face);
    EXPECT_EQ(changed_area(Bitmap{}, next), next.bounds());
    EXPECT_EQ(changed_area(Bitmap(745, 51, face), next), next.bounds());
    EXPECT_EQ(changed_area(Bitmap(579, 59, face), next), next.bounds());
}

TEST(ChangedArea, HoldsASinglePixelExactly) {
    const Bitmap shown(579, 51, face);
    const ruler::Point corners_and_middle[] = {{0, 0}, {578, 50}, {300, 17}, {0, 50}, {578, 0}};
    for (const auto [x, y] : corners_and_middle) {
        Bitmap next = shown;
        next.set_pixel(x, y, ink);
        EXPECT_EQ(changed_area(shown, next), (Rect{x, y, x + 1, y + 1})) << x << ", " << y;
    }
}

TEST(ChangedArea, SpansChangesInDifferentRowsAndColumns) {
    const Bitmap shown(100, 40, face);
    Bitmap next = shown;
    // The leftmost change lies in a lower row than the rightmost one.
    next.set_pixel(70, 3, ink);
    next.set_pixel(10, 30, ink);
    next.set_pixel(40, 30, ink);
    EXPECT_EQ(changed_area(shown, next), (Rect{10, 3, 71, 31}));
}

TEST(ChangedArea, CountsAChangeOfOneChannel) {
    const Bitmap shown(20, 10, face);
    Bitmap next = shown;
    next.set_pixel(5, 5, {240, 240, 241});
    EXPECT_EQ(changed_area(shown, next), (Rect{5, 5, 6, 6}));
}

}  // namespace
