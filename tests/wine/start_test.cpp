// What only Windows shows of a ruler at start under Wine: a frameless popup,
// not topmost, owned by a zero-size window that carries the taskbar entry,
// and its own icon on the ruler's X window.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/wine/wine_driver.h"

namespace ruler::window_tests {
namespace {

using Row = std::tuple<const Program*, const WineDriver*>;

// GoogleTest builds a new fixture for each test, so each one starts its own ruler. The members
// initialise in this order, and `program` must come first because the other two are made from it.
class StartUnderWine : public ::testing::TestWithParam<Row> {
protected:
    const Program& program = *std::get<0>(GetParam());
    std::unique_ptr<WineRuler> ruler = std::get<1>(GetParam())->start_wine({program});
    std::unique_ptr<TRulerForm> mirror = program.mirror();

    bool skips_taskbar(Window window) const {
        const auto state = ruler->x().atom_names(window, "_NET_WM_STATE");
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_SKIP_TASKBAR") != state.end();
    }
};

TEST_P(StartUnderWine, FramelessPopupOwnedByAZeroSizeWindow) {
    ASSERT_TRUE(ruler->shows(*mirror));
    const std::string size =
        std::to_string(mirror->Width()) + " " + std::to_string(mirror->Height());
    // Windows gives a taskbar button to a visible window that has no owner, hence an owner that is
    // visible in spite of its zero size and not owned itself.
    const std::pair<const char*, std::string> expected[] = {
        {"text", "Form1"}, {"popup", "1"},        {"frame", "0"},         {"topmost", "0"},
        {"client", size},  {"owner_size", "0 0"}, {"owner_visible", "1"}, {"owner_owned", "0"},
    };
    // One probe run serves all the checks. A key it did not report reads as an empty string, which
    // equals none of the expected values.
    auto facts = ruler->facts();
    for (const auto& [key, value] : expected) EXPECT_EQ(facts[key], value) << key;
}

TEST_P(StartUnderWine, TaskbarEntryBelongsToTheOwnerAndTheRulerCarriesItsIcon) {
    const window_driver::XConnection& x = ruler->x();
    const auto ruler_window = ruler->x_window();
    ASSERT_TRUE(ruler_window);
    // The process has two windows of interest; the title tells them apart, "Form1" for the ruler
    // and the program's name for its owner.
    const auto owner_window = window_driver::find_window(x, [&](Window w) {
        return window_driver::window_pid(x, w) == ruler->process().pid() &&
               x.text_property(w, "WM_NAME") == program.name;
    });
    ASSERT_TRUE(owner_window) << "no window titled " << program.name;
    EXPECT_TRUE(skips_taskbar(*ruler_window));
    EXPECT_FALSE(skips_taskbar(*owner_window));

    const Bitmap icon =
        &program == &spanbar_program() ? spanbar::program_icon() : dropbar::program_icon();
    // _NET_WM_ICON holds width, height and then one ARGB number per pixel. The icon's colours
    // count as opaque, so {255, 128, 0} is expected as 0xFFFF8000.
    std::vector<unsigned long> expected{16, 16};
    for (const Rgb c : icon.pixels()) {
        expected.push_back(0xFF000000ul | c.r << 16 | c.g << 8 | c.b);
    }
    auto shown = x.list_property(*ruler_window, "_NET_WM_ICON");
    // The property may carry more icons after the first, so only its beginning is compared. The
    // length is checked first because resize() would pad a short list with zeros.
    ASSERT_GE(shown.size(), expected.size());
    shown.resize(expected.size());
    // Xlib hands 32-bit items over as longs, widened with their sign.
    for (unsigned long& value : shown) value &= 0xFFFFFFFFul;
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Wine, StartUnderWine,
                         ::testing::Combine(::testing::Values(&spanbar_program(),
                                                              &dropbar_program()),
                                            ::testing::ValuesIn(wine_drivers())),
                         [](const ::testing::TestParamInfo<Row>& param_info) {
                             // Gives names such as SpanbarOnWine64WithWindowManager; GoogleTest
                             // needs them unique and free of spaces and punctuation.
                             return std::get<0>(param_info.param)->name + std::string("On") +
                                    std::get<1>(param_info.param)->name();
                         });

}  // namespace
}  // namespace ruler::window_tests
