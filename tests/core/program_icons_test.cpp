// The two program icons: Dropbar's is Spanbar's stood on its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"

namespace {

using ruler::Bitmap;
using ruler::Point;
using ruler::Rgb;

constexpr Rgb navy{0, 0, 128};
constexpr Rgb near_navy{1, 1, 128};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb near_yellow{254, 254, 2};
constexpr Rgb pale{190, 190, 191};
constexpr Rgb warm_grey{193, 193, 190};
constexpr Rgb warmest_grey{193, 193, 188};

// Distinctive pixels of Spanbar's icon and where a quarter turn anticlockwise
// carries them: its top edge becomes the left edge, its right edge the top.
TEST(ProgramIcons, DropbarsIsSpanbarsTurnedAQuarterAnticlockwise) {
    const Bitmap spanbar_icon = spanbar::program_icon();
    const Bitmap dropbar_icon = dropbar::program_icon();
    ASSERT_EQ(spanbar_icon.size(), (ruler::Size{16, 16}));
    ASSERT_EQ(dropbar_icon.size(), (ruler::Size{16, 16}));
    struct Landmark {
        const char* name;
        Rgb colour;
        Point in_spanbar, in_dropbar;
    };
    const Landmark landmarks[] = {
        {"near-navy edge, left end", near_navy, {0, 3}, {3, 15}},
        {"near-navy edge, right end", near_navy, {15, 3}, {3, 0}},
        {"pale edge, left end", pale, {0, 11}, {11, 15}},
        {"pale edge, right end", pale, {15, 11}, {11, 0}},
        {"yellow row, first pixel", yellow, {0, 8}, {8, 15}},
        {"yellow row, first dot", near_yellow, {1, 8}, {8, 14}},
        {"first of the warm greys", warm_grey, {9, 5}, {5, 6}},
        {"the lone warmest grey", warmest_grey, {13, 6}, {6, 2}},
    };
    for (const Landmark& mark : landmarks) {
        SCOPED_TRACE(mark.name);
        EXPECT_EQ(spanbar_icon.pixel(mark.in_spanbar.x, mark.in_spanbar.y), mark.colour);
        EXPECT_EQ(dropbar_icon.pixel(mark.in_dropbar.x, mark.in_dropbar.y), mark.colour);
        // A turn moves pixels; it neither adds nor drops any.
        EXPECT_EQ(std::ranges::count(dropbar_icon.pixels(), mark.colour),
                  std::ranges::count(spanbar_icon.pixels(), mark.colour));
    }
    EXPECT_EQ(std::ranges::count(spanbar_icon.pixels(), warmest_grey), 1);
}

// The band crosses Spanbar's icon in rows and runs down Dropbar's in columns,
// with the near-navy edge on the same side as the rows above it.
TEST(ProgramIcons, BandLiesAcrossSpanbarsAndDownDropbars) {
    const Bitmap spanbar_icon = spanbar::program_icon();
    const Bitmap dropbar_icon = dropbar::program_icon();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        for (int edge : {0, 2, 12, 15}) {
            EXPECT_EQ(spanbar_icon.pixel(i, edge), navy);
            EXPECT_EQ(dropbar_icon.pixel(edge, i), navy);
        }
        EXPECT_EQ(spanbar_icon.pixel(i, 3), near_navy);
        EXPECT_EQ(dropbar_icon.pixel(3, i), near_navy);
        EXPECT_EQ(spanbar_icon.pixel(i, 7), yellow);
        EXPECT_EQ(dropbar_icon.pixel(7, i), yellow);
    }
    for (int notch : {5, 6, 9, 10}) {
        EXPECT_EQ(spanbar_icon.pixel(0, notch), navy);
        EXPECT_EQ(spanbar_icon.pixel(14, notch), navy);
    }
}

}  // namespace
