// Keys belong to the window the user types into. A ruler reads no keys, and
// on sway a layer surface that takes the keyboard keeps it from every window
// (sway 1.7 hands it back whenever a window takes it), so the ruler takes
// none: whether shown at the start, kept on top or clicked, it leaves the
// keys to the window clicked last.
#include <gtest/gtest.h>

#include <optional>

#include "tests/sway/driver/full_screen_window.h"
#include "tests/sway/sway_driver.h"

namespace ruler::window_tests {
namespace {

class KeyboardOnSway : public ::testing::TestWithParam<const Program*> {};

TEST_P(KeyboardOnSway, KeysTypedReachTheWindowClickedLastNotTheRuler) {
    const auto ruler = headless_sway().start_own({*GetParam()});
    const auto mirror = GetParam()->mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    Point at = ruler->position();
    // Above the full-screen window, where it can be clicked.
    ruler->click_button(*mirror, RulerButton::stay_on_top);
    ASSERT_TRUE(ruler->shows_at(*mirror, at));
    sway_driver::FullScreenWindow window(ruler->session().socket_path(), {0, 90, 200});
    const Size output = ruler->session().options().output;
    const struct {
        const char* what;
        std::optional<RulerButton> clicked;  // on the ruler, before the click on the window
    } steps[] = {{"a window shown after the ruler", std::nullopt},
                 {"the ruler nudged", RulerButton::nudge_down},
                 {"the ruler switched to the pixel scale", RulerButton::scale}};
    int typed = 0;
    for (const auto& step : steps) {
        if (step.clicked) {
            ruler->click_button(*mirror, *step.clicked);
            if (*step.clicked == RulerButton::nudge_down) ++at.y;
            ASSERT_TRUE(ruler->shows_at(*mirror, at)) << step.what;
            ruler->click({output.width - 1, output.height - 1});
        }
        ruler->keyboard().tap();
        EXPECT_EQ(window.keys_heard(), ++typed) << step.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sway, KeyboardOnSway,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::window_tests
