// What only i3 shows of the rulers: i3 holds a window it manages to at least
// 75 x 50 and frames it, yet each ruler opens with nothing around it and
// active, and stays above a new dialog i3 floats over it. The window
// scenarios run under i3 too (x11_scenario_drivers.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/x11_driver.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace ruler::window_tests {
namespace {

class UnderI3 : public ::testing::TestWithParam<const Program*> {
protected:
    std::unique_ptr<X11Ruler> ruler = x11_under_i3().start_x11({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(UnderI3, OpensWithNothingAroundItAndActive) {
    ASSERT_TRUE(ruler->shows(*mirror));
    // Whatever holds it on the root is exactly as large.
    const Window top_level = window_driver::top_level_of(ruler->x(), ruler->window());
    EXPECT_EQ(window_driver::window_bounds(ruler->x(), top_level), ruler->bounds());
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return window_driver::input_focus(ruler->x()) == ruler->window(); }));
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
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect start = ruler->bounds();
    const Rect over{start.left - 20, start.top - 20, start.right + 20, start.bottom + 20};
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    const Dialog other(ruler->x(), over, {200, 30, 90});
    EXPECT_TRUE(ruler->shows(*mirror)) << "a window over the ruler hides it";
    EXPECT_EQ(ruler->bounds(), start);
}

INSTANTIATE_TEST_SUITE_P(X11, UnderI3, ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace ruler::window_tests
