// A picture costs its drawing only once it is to be seen: never while hidden
// or lying outside the client, once when it first shows.
#include <gtest/gtest.h>

#include "ruler/form/form.h"

namespace {

using ruler::Bitmap;
using ruler::Rgb;

int drawings = 0;
constexpr Rgb drawn_colour{10, 20, 30};

Bitmap counted_picture() {
    ++drawings;
    return Bitmap(8, 4, drawn_colour);
}

struct TwoPictureForm : ruler::TForm {
    TwoPictureForm() : TForm({16, 8}) {
        hidden = &add_image({0, 0, 8, 4}, counted_picture);
        hidden->SetVisible(false);
        add_image({16, 0, 24, 4}, counted_picture);
    }
    ruler::TImage* hidden;
};

TEST(PictureDrawing, WaitsUntilThePictureIsSeenAndHappensOnce) {
    drawings = 0;
    TwoPictureForm form;
    const ruler::SystemColors colours{{200, 200, 200}, {}, {}, {}};
    Bitmap canvas(16, 8);
    form.paint(canvas, colours, canvas.bounds());
    EXPECT_EQ(drawings, 0);

    form.hidden->SetVisible(true);
    form.paint(canvas, colours, canvas.bounds());
    form.paint(canvas, colours, canvas.bounds());
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(canvas.pixel(0, 0), drawn_colour);
    EXPECT_EQ(canvas.pixel(8, 0), colours.face);
}

}  // namespace
