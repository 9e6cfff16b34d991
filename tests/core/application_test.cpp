// Start-up order and centring.
#include "ruler/form/application.h"

#include <gtest/gtest.h>

#include "tests/core/running_ruler.h"

namespace {

using ruler::Point;
using ruler::Size;

// Checks the centring sum by itself, then through whole start-ups on a fake backend that records
// the window's size, place and visibility. Half the spare room goes before the window, rounded
// down: (1024 - 579) / 2 = 222.5 gives 222. A window larger than the screen gets 0 on that axis.
// The start-up tests initialize, create the form and run, in that order, before reading the
// record.
TEST(Centring, DropsTheHalfPixelAndNeverGoesNegative) {
    struct Case {
        Size screen, window;
        Point expected;
    };
    const Case cases[] = {
        {{1024, 768}, {579, 51}, {222, 358}},
        {{1024, 768}, {1100, 900}, {0, 0}},
        {{500, 59}, {500, 59}, {0, 0}},
        {{1920, 1080}, {51, 331}, {934, 374}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler::centred_position(c.screen, c.window), c.expected);
    }
}

TEST(StartUp, ShowsTheFormCentredOnceWithTheTaskbarName) {
    ruler::testing::RunningSpanbar ruler({1024, 768});
    EXPECT_EQ(ruler.backend->taskbar_name, "Spanbar");
    EXPECT_EQ(ruler.position(), (Point{222, 358}));
    EXPECT_EQ(ruler.window->size, (Size{579, 51}));
    EXPECT_TRUE(ruler.window->shown);
    EXPECT_TRUE(ruler.backend->ran);
    EXPECT_TRUE(ruler.form->Active());
    EXPECT_EQ(ruler.form->Position, ruler::TPosition::poDesigned);
    EXPECT_EQ(ruler.form->caption(), "Form1");
    EXPECT_EQ(ruler.form->StayOnTop + ruler.form->Expanded + ruler.form->PixelScale, 0);
}

// A form whose create handler narrows it, as the vertical ruler's does.
class NarrowedForm : public ruler::TForm {
public:
    NarrowedForm() : TForm({104, 331}) {}
    // Centring must come after this handler: a width of 51 gives x = (1024 - 51) / 2 = 486, while
    // the constructor's 104 would give 460.
    void FormCreate() override { SetWidth(51); }
};

TEST(StartUp, CentresWithTheSizeLeftByTheCreateHandler) {
    auto platform = std::make_unique<ruler::testing::FakeBackend>(Size{1024, 768}, "Dropbar.exe");
    // Taken before the move below, which leaves the unique_ptr empty; the checks read the backend
    // through it.
    auto* backend = platform.get();
    ruler::TApplication app(std::move(platform));
    app.Initialize();
    app.CreateForm<NarrowedForm>();
    app.Run();
    EXPECT_EQ(backend->window->size, (Size{51, 331}));
    EXPECT_EQ(backend->window->at, (Point{486, 218}));
}

TEST(StartUp, CentresOnAScreenThatDoesNotStartAtTheDesktopOrigin) {
    auto platform = std::make_unique<ruler::testing::FakeBackend>(Size{1024, 768}, "Spanbar");
    platform->origin = {1920, 200};
    auto* backend = platform.get();
    ruler::TApplication app(std::move(platform));
    app.Initialize();
    app.CreateForm<spanbar::TForm1>();
    app.Run();
    // The screen's origin is added to the centred offset on both axes.
    EXPECT_EQ(backend->window->at, (Point{1920 + 222, 200 + 358}));
}

}  // namespace
