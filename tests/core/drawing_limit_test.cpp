// A bitmap whose drawing is limited to an area: every way of drawing leaves
// the pixels outside it as they were, and lifting the limit frees them again;
// a moved origin shifts the drawing and leaves the limit where it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ruler/pixels.h"

namespace {

using ruler::Bitmap;
using ruler::Point;
using ruler::Rect;
using ruler::Rgb;

constexpr Rgb white{255, 255, 255};
constexpr Rgb ink{10, 20, 30};

struct Drawing {
    std::string name;
    std::function<void(Bitmap&)> draw;  // over all of an 8 x 6 bitmap
};

class DrawingLimit : public ::testing::TestWithParam<Drawing> {};

TEST_P(DrawingLimit, LeavesThePixelsOutsideTheAreaAsTheyWere) {
    const Rect area = Rect::at({2, 1}, {3, 4});
    Bitmap limited(8, 6, white);
    limited.limit_drawing(area);
    GetParam().draw(limited);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(limited.pixel(x, y), area.contains({x, y}) ? ink : white)
                << "(" << x << ", " << y << ")";
        }
    }
    limited.lift_drawing_limit();
    GetParam().draw(limited);
    EXPECT_EQ(limited, Bitmap(8, 6, ink));
}

const Drawing drawings[] = {
    {"SetPixel",
     [](Bitmap& canvas) {
         for (int y = 0; y < 6; ++y) {
             for (int x = 0; x < 8; ++x) canvas.set_pixel(x, y, ink);
         }
     }},
    {"Fill",
     [](Bitmap& canvas) {
         canvas.fill({-5, -5, 20, 20}, ink);
     }},
    {"Blit", [](Bitmap& canvas) { canvas.blit(Bitmap(8, 6, ink), {}, canvas.bounds()); }},
    {"Replace", [](Bitmap& canvas) { canvas.replace(white, ink); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWayOfDrawing, DrawingLimit, ::testing::ValuesIn(drawings),
                         [](const ::testing::TestParamInfo<Drawing>& drawing) {
                             return drawing.param.name;
                         });

// With the origin moved, each drawing lands shifted by it, while the limit
// stays where the bitmap's own coordinates put it.
TEST(DrawingOrigin, ShiftsDrawingButNotTheLimit) {
    struct Case {
        const char* name;
        std::function<void(Bitmap&)> draw;
        std::vector<Point> inked;  // in the bitmap's own coordinates
    };
    const Case cases[] = {
        {"a pixel", [](Bitmap& b) { b.set_pixel(0, 0, ink); }, {{3, 2}}},
        {"a pixel beyond the limit", [](Bitmap& b) { b.set_pixel(3, 0, ink); }, {}},
        {"a fill",
         [](Bitmap& b) {
             b.fill({-1, 1, 1, 2}, ink);
         },
         {{2, 3}, {3, 3}}},
        {"a blit clipped in drawing coordinates",
         [](Bitmap& b) {
             b.blit(Bitmap(2, 2, ink), {1, 0}, {0, 0, 2, 1});
         },
         {{4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(8, 6, white);
        bitmap.limit_drawing({2, 1, 6, 5});
        bitmap.set_origin({3, 2});
        c.draw(bitmap);
        Bitmap expected(8, 6, white);
        for (Point p : c.inked) expected.set_pixel(p.x, p.y, ink);
        EXPECT_EQ(bitmap, expected);
    }
}

}  // namespace
