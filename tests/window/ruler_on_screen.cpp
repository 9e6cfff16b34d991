#include "tests/window/ruler_on_screen.h"

#include <stdexcept>

#include "tests/window/driver/window_lookup.h"

namespace ruler::window_tests {
namespace {

window_driver::LaunchOptions launch_options(const RulerLaunch& launch, const std::string& display) {
    window_driver::LaunchOptions options;
    options.argv = {launch.executable};
    options.environment = launch.environment;
    options.environment.emplace_back("DISPLAY", display);
    options.working_directory = launch.working_directory;
    return options;
}

Window window_of(const window_driver::XConnection& x, window_driver::ChildProcess& process) {
    const auto found = window_driver::wait_for_window_by_pid(x, process.pid());
    if (found) return *found;
    const auto ended = process.wait_for_exit(std::chrono::milliseconds(0));
    throw std::runtime_error("the ruler showed no window within 10 s" +
                             std::string(ended ? " and ended" : "") + "; it said: " +
                             process.error_output());
}

}  // namespace

RulerOnScreen::RulerOnScreen(const RulerLaunch& launch)
    : server({test_screen, launch.window_manager}),
      x(server.display()),
      pointer(x),
      process(launch_options(launch, server.display())),
      window(window_of(x, process)) {}

Rect RulerOnScreen::bounds() const { return window_driver::window_bounds(x, window); }

Point RulerOnScreen::on_screen(Point client) const {
    const Rect now = bounds();
    return {now.left + client.x, now.top + client.y};
}

void RulerOnScreen::click_button(TRulerForm& mirror, RulerButton which) {
    pointer.click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
}

void RulerOnScreen::double_click_button(TRulerForm& mirror, RulerButton which) {
    pointer.double_click(on_screen(centre_of(mirror.button(which))));
    mirror_click(mirror, which);
    mirror_click(mirror, which);
}

::testing::AssertionResult RulerOnScreen::shows(const TForm& mirror) const {
    return screen_shows(x, [this] { return bounds(); }, mirror.compose(fixed_system_colors));
}

::testing::AssertionResult RulerOnScreen::stands_at(Point at) const {
    return window_stands_at([this] { return bounds(); }, at);
}

void expect_layout_steps(RulerOnScreen& ruler, TRulerForm& mirror,
                         std::initializer_list<LayoutStep> steps) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point start = ruler.position();
    for (const LayoutStep& step : steps) {
        ruler.click_button(mirror, step.button);
        ASSERT_EQ(Size(mirror.Width(), mirror.Height()), step.size);
        EXPECT_TRUE(ruler.shows(mirror)) << "after BitBtn" << static_cast<int>(step.button);
        EXPECT_EQ(ruler.bounds(), Rect::at(start, step.size)) << "after BitBtn" << static_cast<int>(step.button);
    }
}

}  // namespace ruler::window_tests
