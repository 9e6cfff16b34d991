// The vertical ruler as a real window: placed with the size its create
// handler leaves, lengthened downwards with its top kept.
#include <gtest/gtest.h>

#include "dropbar/form1.h"
#include "tests/window/ruler_on_screen.h"

namespace ruler::window_tests {
namespace {

class DropbarWindow : public ::testing::TestWithParam<bool> {
protected:
    RulerOnScreen ruler{{DROPBAR_EXECUTABLE, GetParam()}};
    dropbar::TForm1 mirror;

    void SetUp() override { mirror.FormCreate(); }
};

TEST_P(DropbarWindow, StartsCentredWithItsCreatedSize) {
    const Point centred{(test_screen.width - 51) / 2, (test_screen.height - 331) / 2};
    EXPECT_TRUE(ruler.stands_at(centred));
    EXPECT_EQ(ruler.bounds(), Rect::at(centred, {51, 331}));
    EXPECT_TRUE(ruler.shows(mirror));
}

TEST_P(DropbarWindow, EveryLayoutStateShowsItsComposedFaceWithLeftAndTopKept) {
    struct Step {
        int button;
        Size size;
    };
    const Step steps[] = {{8, {51, 579}}, {9, {59, 600}}, {8, {59, 400}}, {9, {51, 331}}};
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    for (const Step& step : steps) {
        ruler.click_button(mirror, step.button);
        ASSERT_EQ(Size(mirror.Width(), mirror.Height()), step.size);
        EXPECT_TRUE(ruler.shows(mirror)) << "after BitBtn" << step.button;
        EXPECT_EQ(ruler.bounds(), Rect::at(start, step.size)) << "after BitBtn" << step.button;
    }
}

INSTANTIATE_TEST_SUITE_P(X11, DropbarWindow, with_and_without_window_manager(),
                         window_manager_name);

}  // namespace
}  // namespace ruler::window_tests
