// The rulers under i3 with its default configuration, which holds a window it
// manages to at least 75 x 50 and places it as if it had a title bar: each
// ruler still opens at its own size, centred where it asked, moves exactly,
// keeps its corner through every switch and stays on top.
#include <gtest/gtest.h>

#include <vector>

#include "ruler/system_colors.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/ruler_on_screen.h"
#include "tests/window/ruler_on_server.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace ruler::window_tests {
namespace {

struct I3Case {
    Program program;
    Size size;  // at the start
    std::vector<LayoutStep> switches;
};

void PrintTo(const I3Case& c, std::ostream* out) { *out << c.program.name; }

std::vector<I3Case> cases() {
    return {
        {spanbar_program(),
         {579, 51},
         {{RulerButton::length, {745, 51}},
          {RulerButton::scale, {800, 59}},
          {RulerButton::length, {500, 59}},
          {RulerButton::scale, {579, 51}}}},
        {dropbar_program(),
         {51, 331},
         {{RulerButton::length, {51, 579}},
          {RulerButton::scale, {59, 600}},
          {RulerButton::length, {59, 400}},
          {RulerButton::scale, {51, 331}}}},
    };
}

window_driver::XServerOptions i3_desktop() {
    window_driver::XServerOptions options;
    options.screen = test_screen;
    options.window_manager = true;
    options.manager = window_driver::WindowManager::i3;
    return options;
}

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

class UnderI3 : public ::testing::TestWithParam<I3Case> {
protected:
    RulerOnServer ruler{GetParam().program, i3_desktop()};
    std::unique_ptr<TRulerForm> mirror = GetParam().program.mirror();
};

TEST_P(UnderI3, OpensAtItsOwnSizeCentredWhereItAskedAndActive) {
    const Size size = GetParam().size;
    const Point centred{(test_screen.width - size.width) / 2,
                        (test_screen.height - size.height) / 2};
    EXPECT_TRUE(ruler.stands_at(centred));
    EXPECT_EQ(ruler.bounds(), Rect::at(centred, size));
    // Nothing around it: whatever holds it on the root is exactly as large.
    const Window top_level = window_driver::top_level_of(ruler.x, ruler.window);
    EXPECT_EQ(window_driver::window_bounds(ruler.x, top_level), ruler.bounds());
    EXPECT_TRUE(ruler.shows(*mirror));
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler.x) == ruler.window; }));
}

TEST_P(UnderI3, NudgesAndAFaceDragMoveExactly) {
    struct Nudge {
        RulerButton button;
        Point step;
    };
    const Nudge nudges[] = {{RulerButton::nudge_left, {-1, 0}},
                            {RulerButton::nudge_right, {1, 0}},
                            {RulerButton::nudge_up, {0, -1}},
                            {RulerButton::nudge_down, {0, 1}}};
    ASSERT_TRUE(ruler.shows(*mirror));
    Point expected = ruler.position();
    for (const Nudge& nudge : nudges) {
        ruler.click_button(*mirror, nudge.button);
        expected = plus(expected, nudge.step);
        EXPECT_TRUE(ruler.stands_at(expected))
            << "click on BitBtn" << static_cast<int>(nudge.button);
    }
    // A point of the face beside the buttons in either program.
    const Point from = ruler.on_screen({5, 5});
    ruler.pointer.drag(from, plus(from, {93, -141}));
    expected = plus(expected, {93, -141});
    EXPECT_TRUE(ruler.stands_at(expected));
    ruler.click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler.stands_at(plus(expected, {1, 0})));
    EXPECT_EQ(ruler.bounds().width(), GetParam().size.width);
    EXPECT_EQ(ruler.bounds().height(), GetParam().size.height);
    EXPECT_TRUE(ruler.shows(*mirror));
}

TEST_P(UnderI3, EverySwitchKeepsTheTopLeftCorner) {
    expect_layout_steps(ruler, *mirror, GetParam().switches);
}

// A dialog over the ruler, which i3 floats and shows above its tiled windows,
// as it would the ruler if it held it.
class Dialog {
public:
    Dialog(const window_driver::XConnection& x, Rect area, Rgb colour) : x_(x) {
        XColor exact{};
        exact.red = static_cast<unsigned short>(colour.r * 257);
        exact.green = static_cast<unsigned short>(colour.g * 257);
        exact.blue = static_cast<unsigned short>(colour.b * 257);
        XAllocColor(x.get(), DefaultColormap(x.get(), DefaultScreen(x.get())), &exact);
        window_ = XCreateSimpleWindow(x.get(), x.root(), area.left, area.top,
                                      static_cast<unsigned>(area.width()),
                                      static_cast<unsigned>(area.height()), 0, 0, exact.pixel);
        const Atom dialog = x.atom("_NET_WM_WINDOW_TYPE_DIALOG");
        XChangeProperty(x.get(), window_, x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog), 1);
        XSizeHints hints{};
        hints.flags = USPosition | USSize;
        hints.x = area.left;
        hints.y = area.top;
        hints.width = area.width();
        hints.height = area.height();
        XSetWMNormalHints(x.get(), window_, &hints);
        XMapWindow(x.get(), window_);
        XSync(x.get(), False);
    }
    ~Dialog() {
        XDestroyWindow(x_.get(), window_);
        XSync(x_.get(), False);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

private:
    const window_driver::XConnection& x_;
    Window window_;
};

// i3 offers no state above the others and brings a new window up on top.
TEST_P(UnderI3, StaysAboveANewWindowOverItWhileAsked) {
    ASSERT_TRUE(ruler.shows(*mirror));
    const Rect start = ruler.bounds();
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};
    ruler.click_button(*mirror, RulerButton::stay_on_top);
    const Dialog other(ruler.x, over, {200, 30, 90});
    EXPECT_TRUE(ruler.shows(*mirror)) << "a window over the ruler hides it";
    EXPECT_EQ(ruler.bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(X11, UnderI3, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<I3Case>& param_info) {
                             return std::string(param_info.param.program.name);
                         });

}  // namespace
}  // namespace ruler::window_tests
