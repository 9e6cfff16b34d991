// The two program icons: Dropbar's is Spanbar's stood on its end.
#include <gtest/gtest.h>

#include "ruler/buttons/glyph_strips.h"

namespace {

using ruler::Bitmap;
using ruler::Program;
using ruler::Rgb;

constexpr Rgb navy{0, 0, 128};
constexpr Rgb near_navy{1, 1, 128};
constexpr Rgb yellow{255, 255, 0};

TEST(ProgramIcons, DropbarsIsSpanbarsTurnedAQuarterAnticlockwise) {
    const Bitmap spanbar = ruler::program_icon(Program::Spanbar);
    const Bitmap dropbar = ruler::program_icon(Program::Dropbar);
    ASSERT_EQ(spanbar.size(), (ruler::Size{16, 16}));
    ASSERT_EQ(dropbar.size(), (ruler::Size{16, 16}));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(dropbar.pixel(x, y), spanbar.pixel(15 - y, x)) << x << ", " << y;
        }
    }
}

// The band crosses Spanbar's icon in rows and runs down Dropbar's in columns,
// with the near-navy edge on the same side as the rows above it.
TEST(ProgramIcons, BandLiesAcrossSpanbarsAndDownDropbars) {
    const Bitmap spanbar = ruler::program_icon(Program::Spanbar);
    const Bitmap dropbar = ruler::program_icon(Program::Dropbar);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        for (int edge : {0, 2, 12, 15}) {
            EXPECT_EQ(spanbar.pixel(i, edge), navy);
            EXPECT_EQ(dropbar.pixel(edge, i), navy);
        }
        EXPECT_EQ(spanbar.pixel(i, 3), near_navy);
        EXPECT_EQ(dropbar.pixel(3, i), near_navy);
        EXPECT_EQ(spanbar.pixel(i, 7), yellow);
        EXPECT_EQ(dropbar.pixel(7, i), yellow);
    }
    for (int notch : {5, 6, 9, 10}) {
        EXPECT_EQ(spanbar.pixel(0, notch), navy);
        EXPECT_EQ(spanbar.pixel(14, notch), navy);
    }
}

}  // namespace
