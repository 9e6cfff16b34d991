// A picture is drawn straight onto the face, in its own coordinates, only where
// its control, its own size and the painted area all reach, and never while
// hidden; the face is left drawing as it was before.
#include <gtest/gtest.h>

#include "ruler/form/form.h"

namespace {

using ruler::Bitmap;
using ruler::Point;
using ruler::Rect;
using ruler::Rgb;

int drawings = 0;
constexpr Rgb ink{10, 20, 30};
constexpr Rgb corner{200, 0, 0};
constexpr Rgb untouched{1, 2, 3};
const ruler::SystemColors colours{{200, 200, 200}, {}, {}, {}};

// Spills far past its 6 x 3 size on every side.
void spilling_picture(Bitmap& canvas) {
    ++drawings;
    canvas.fill({-50, -50, 50, 50}, ink);
    canvas.set_pixel(0, 0, corner);
}

// The control is narrower than its picture and taller.
constexpr Rect control = Rect::at({4, 2}, {4, 5});
constexpr Rect picture_shown = Rect::at({4, 2}, {4, 3});

struct PictureForm : ruler::TForm {
    PictureForm() : TForm({16, 8}) {
        add_image(control, {{6, 3}, spilling_picture});
        hidden = &add_image({0, 0, 16, 8}, {{16, 8}, spilling_picture});
        hidden->SetVisible(false);
    }
    ruler::TImage* hidden;
};

Rgb expected(Point p, Rect painted) {
    if (!painted.contains(p)) return untouched;
    if (p == Point{control.left, control.top}) return corner;
    return picture_shown.contains(p) ? ink : colours.face;
}

TEST(PictureDrawing, OnlyWhereControlPictureAndPaintedAreaMeet) {
    const Rect areas[] = {{0, 0, 16, 8}, {5, 3, 16, 8}, {0, 0, 5, 3}, {8, 0, 16, 8}};
    for (const Rect area : areas) {
        SCOPED_TRACE(::testing::Message() << "area from " << area.left << ", " << area.top);
        drawings = 0;
        const PictureForm form;
        Bitmap canvas(16, 8, untouched);
        canvas.limit_drawing(area);
        form.paint(canvas, colours, area);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ(canvas.pixel(x, y), expected({x, y}, area)) << x << ", " << y;
            }
        }
        EXPECT_EQ(drawings, area.intersect(picture_shown).empty() ? 0 : 1);
        // The face draws in its own coordinates and limit again.
        EXPECT_EQ(canvas.drawing_limit(), area);
        canvas.lift_drawing_limit();
        canvas.set_pixel(0, 0, ink);
        EXPECT_EQ(canvas.pixel(0, 0), ink);
    }
}

}  // namespace
