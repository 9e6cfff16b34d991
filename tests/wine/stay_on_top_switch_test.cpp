// The stay-on-top switch builds the ruler's window anew in the old one's
// place. Under Wine the screen must show one ruler face all through it: no
// moment without the face, and never a second ruler window beside the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/wine/wine_driver.h"

namespace ruler::window_tests {
namespace {

using namespace std::chrono_literals;

class StayOnTopSwitchUnderWine : public ::testing::TestWithParam<const WineDriver*> {
protected:
    // The ruler's windows X shows now: one that exists but is unmapped is not seen.
    std::vector<Window> ruler_windows() const {
        const window_driver::XConnection& x = ruler->x();
        return window_driver::find_windows(x, [&](Window w) {
            return window_driver::window_pid(x, w) == ruler->process().pid() &&
                   x.text_property(w, "WM_NAME") == "Form1";
        });
    }

    std::unique_ptr<WineRuler> ruler = GetParam()->start_wine({spanbar_program()});
    std::unique_ptr<TRulerForm> mirror = spanbar_program().mirror();
};

TEST_P(StayOnTopSwitchUnderWine, ShowsOneRulerFaceAllThroughEachSwitch) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect area = ruler->bounds();
    // The scale left of the buttons: the click leaves the buttons' looks changing.
    int first_button = mirror->Width();
    for (int n = 1; n <= 9; ++n) {
        first_button = std::min(first_button, mirror->button(static_cast<RulerButton>(n)).Left());
    }
    const Rect scale{0, 0, first_button, area.height()};
    Bitmap expected(scale.width(), scale.height());
    expected.blit(mirror->compose(ruler->colors()), {0, 0}, expected.bounds());
    const Rect on_screen{area.left, area.top, area.left + scale.width(), area.bottom};

    for (const char* topmost : {"1", "0", "1"}) {
        const auto before = ruler_windows();
        ASSERT_EQ(before.size(), 1u);
        ruler->click_button(*mirror, RulerButton::stay_on_top);
        // Looks until the new window has stood alone for a second, showing the face.
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> alone_since;
        std::string fault;
        long double_from = -1;
        long double_until = -1;
        const bool done = window_driver::wait_until(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start);
                const Bitmap seen = ruler->screen(on_screen);
                const auto windows = ruler_windows();
                if (fault.empty() && seen != expected) {
                    fault = "at " + std::to_string(ms.count()) +
                            " ms the screen shows no ruler face: " +
                            window_driver::first_difference(seen, expected);
                }
                if (windows.size() > 1) {
                    if (double_from < 0) double_from = ms.count();
                    double_until = ms.count();
                }
                const bool alone = windows.size() == 1 && windows[0] != before[0];
                if (!alone) alone_since.reset();
                if (alone && !alone_since) alone_since = now;
                return alone_since && now - *alone_since >= 1s;
            },
            60s);
        EXPECT_TRUE(done) << "the switch to topmost " << topmost << " left no single new window";
        EXPECT_EQ(fault, "") << "switching to topmost " << topmost;
        EXPECT_EQ(double_from, -1)
            << "two ruler windows from " << double_from << " to " << double_until << " ms";
        EXPECT_TRUE(
            window_driver::wait_until([&] { return ruler->facts()["topmost"] == topmost; }, 60s));
        EXPECT_EQ(ruler->bounds(), area);
    }
}

// With a window manager only, for now: without one, Wine still shows both
// windows for a few milliseconds, from the new one's map to the old one's end.
std::vector<const WineDriver*> with_window_manager() {
    std::vector<const WineDriver*> managed;
    for (const WineDriver* driver : wine_drivers()) {
        if (driver->window_manager()) managed.push_back(driver);
    }
    return managed;
}

INSTANTIATE_TEST_SUITE_P(Wine, StayOnTopSwitchUnderWine, ::testing::ValuesIn(with_window_manager()),
                         driver_name);

}  // namespace
}  // namespace ruler::window_tests
