// The parts a window repaints between two faces: every changed pixel inside,
// what a resize added, nothing when the face stayed the same.
#include "ruler/changed_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ruler::Bitmap;
using ruler::Rect;
using ruler::Rgb;
using Parts = std::vector<Rect>;

// Compares a shown face with the next one and checks the exact list of rectangles to repaint,
// order included. Changes in the part both faces share come first, as one bounding box, followed
// by the strips a larger face added. Right and bottom edges are exclusive, and the third argument
// limits the search. An unchanged face gives an empty list.
constexpr Rgb face{240, 240, 240};
constexpr Rgb ink{0, 0, 0};

TEST(ChangedArea, IsEmptyWhenTheFaceStayedTheSame) {
    const Bitmap shown(579, 51, face);
    EXPECT_TRUE(changed_areas(shown, shown, shown.bounds()).empty());
}

// Growth on both axes gives two strips that do not overlap: from 500x51 to 800x59, the right strip
// takes the full new height, corner included, and the bottom strip stops at the old width of 500.
// A face that only shrinks adds nothing.
TEST(ChangedArea, HoldsWhatAResizedFaceAddedBeyondTheOldOne) {
    const struct {
        const char* what;
        ruler::Size shown, next;
        Parts expected;
    } cases[] = {
        {"nothing shown yet", {0, 0}, {579, 51}, {{0, 0, 579, 51}}},
        {"longer", {579, 51}, {745, 51}, {{579, 0, 745, 51}}},
        {"shorter", {745, 51}, {579, 51}, {}},
        {"narrower and taller", {579, 51}, {500, 59}, {{0, 51, 500, 59}}},
        {"wider and taller", {500, 51}, {800, 59}, {{500, 0, 800, 59}, {0, 51, 500, 59}}},
    };
    for (const auto& c : cases) {
        // Both faces have one colour, so only their sizes can cause a difference.
        const Bitmap shown(c.shown.width, c.shown.height, face);
        const Bitmap next(c.next.width, c.next.height, face);
        EXPECT_EQ(changed_areas(shown, next, next.bounds()), c.expected) << c.what;
    }
}

TEST(ChangedArea, ListsAChangeInTheKeptPartApartFromWhatWasAdded) {
    const Bitmap shown(579, 51, face);
    Bitmap next(745, 51, face);
    next.set_pixel(558, 10, ink);
    EXPECT_EQ(changed_areas(shown, next, next.bounds()),
              (Parts{{558, 10, 559, 11}, {579, 0, 745, 51}}));
    // The limit leaves out the changed pixel at column 558 and cuts the added strip to columns 600
    // to 699.
    EXPECT_EQ(changed_areas(shown, next, {600, 0, 700, 51}), (Parts{{600, 0, 700, 51}}));
}

TEST(ChangedArea, HoldsASinglePixelExactly) {
    const Bitmap shown(579, 51, face);
    // The four corners catch a scan that starts late or stops early on either axis.
    const ruler::Point corners_and_middle[] = {{0, 0}, {578, 50}, {300, 17}, {0, 50}, {578, 0}};
    for (const auto [x, y] : corners_and_middle) {
        Bitmap next = shown;
        next.set_pixel(x, y, ink);
        EXPECT_EQ(changed_areas(shown, next, next.bounds()), (Parts{{x, y, x + 1, y + 1}}))
            << x << ", " << y;
    }
}

TEST(ChangedArea, SpansChangesInDifferentRowsAndColumns) {
    const Bitmap shown(100, 40, face);
    Bitmap next = shown;
    // The leftmost change lies in a lower row than the rightmost one.
    next.set_pixel(70, 3, ink);
    next.set_pixel(10, 30, ink);
    next.set_pixel(40, 30, ink);
    // One box covers all three: the left edge comes from column 10, the top from row 3, the right
    // from 70 + 1 and the bottom from 30 + 1.
    EXPECT_EQ(changed_areas(shown, next, next.bounds()), (Parts{{10, 3, 71, 31}}));
}

TEST(ChangedArea, CountsAChangeOfOneChannel) {
    const Bitmap shown(20, 10, face);
    Bitmap next = shown;
    next.set_pixel(5, 5, {240, 240, 241});
    EXPECT_EQ(changed_areas(shown, next, next.bounds()), (Parts{{5, 5, 6, 6}}));
}

TEST(ChangedArea, LooksOnlyWithinTheAreaAskedFor) {
    const Bitmap shown(100, 40, face);
    Bitmap next = shown;
    next.set_pixel(5, 5, ink);
    next.set_pixel(60, 20, ink);
    next.set_pixel(99, 39, ink);
    // The pixel at (99, 39) lies on the exclusive edges and so stays out.
    EXPECT_EQ(changed_areas(shown, next, {50, 10, 99, 39}), (Parts{{60, 20, 61, 21}}));
    // This limit reaches past the 100 by 40 face, yet the result ends at the face's edge.
    EXPECT_EQ(changed_areas(shown, next, {90, 30, 200, 100}), (Parts{{99, 39, 100, 40}}));
    EXPECT_TRUE(changed_areas(shown, next, {10, 10, 50, 50}).empty());
}

}  // namespace
