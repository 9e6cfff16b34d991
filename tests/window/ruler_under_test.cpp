#include "tests/window/ruler_under_test.h"

#include <stdexcept>
#include <string>

#include "tests/window/driver/window_lookup.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {

Window RulerUnderTest::window_of(const window_driver::XConnection& x,
                                 window_driver::ChildProcess& process) {
    const auto found = window_driver::wait_for_window_by_pid(x, process.pid());
    if (found) return *found;
    const auto ended = process.wait_for_exit(std::chrono::milliseconds(0));
    throw std::runtime_error("the ruler showed no window within 10 s" +
                             std::string(ended ? " and ended" : "") +
                             "; it said: " + process.error_output());
}

RulerUnderTest::RulerUnderTest(window_driver::XServerOptions screen, const Launch& launch,
                               std::chrono::milliseconds patience)
    : server(screen),
      x(server.display()),
      pointer(x),
      process(launch(server.display())),
      patience_(patience),
      screen_(screen.screen) {}

Point RulerUnderTest::position() const {
    const Rect now = bounds();
    return {now.left, now.top};
}

Point RulerUnderTest::on_screen(Point client) const {
    const Rect now = bounds();
    return {now.left + client.x, now.top + client.y};
}

void RulerUnderTest::click_button(TRulerForm& mirror, RulerButton which) {
    pointer.click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
}

void RulerUnderTest::double_click_button(TRulerForm& mirror, RulerButton which) {
    pointer.double_click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
    mirror_click(mirror, which);
}

::testing::AssertionResult RulerUnderTest::shows(const TForm& mirror) const {
    return screen_shows(
        x, [this] { return bounds(); }, mirror.compose(colors), patience_);
}

::testing::AssertionResult RulerUnderTest::stands_at(Point at) const {
    return window_stands_at([this] { return bounds(); }, at, patience_);
}

::testing::AssertionResult RulerUnderTest::stands_centred() const {
    if (window_driver::wait_until([this] { return bool(centred_on(screen_, bounds())); },
                                  patience_)) {
        return ::testing::AssertionSuccess();
    }
    return centred_on(screen_, bounds());
}

void expect_layout_steps(RulerUnderTest& ruler, TRulerForm& mirror,
                         const std::vector<LayoutStep>& steps) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    for (const LayoutStep& step : steps) {
        ruler.click_button(mirror, step.button);
        ASSERT_EQ((Size{mirror.Width(), mirror.Height()}), step.size);
        EXPECT_TRUE(ruler.shows(mirror)) << "after BitBtn" << static_cast<int>(step.button);
        EXPECT_EQ(ruler.bounds(), Rect::at(start, step.size))
            << "after BitBtn" << static_cast<int>(step.button);
    }
}

}  // namespace ruler::window_tests
