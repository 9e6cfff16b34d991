// Both Windows rulers at start under Wine: centred, frameless, owned by a
// zero-size window that carries the taskbar entry, showing their composed face
// and their own icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/wine/mirrors.h"
#include "tests/wine/ruler_under_wine.h"

namespace ruler::wine_tests {
namespace {

class StartUnderWine : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    std::string program = std::get<0>(GetParam());
    RulerUnderWine ruler{{program, std::get<1>(GetParam())}};
    std::unique_ptr<TRulerForm> mirror = mirror_of(program);

    bool skips_taskbar(Window window) const {
        const auto state = ruler.x.atom_names(window, "_NET_WM_STATE");
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_SKIP_TASKBAR") != state.end();
    }
};

TEST_P(StartUnderWine, CentredFramelessPopupOwnedByAZeroSizeWindowShowingItsFace) {
    EXPECT_TRUE(ruler.stands_centred());
    EXPECT_TRUE(ruler.shows(*mirror));
    const std::string size =
        std::to_string(mirror->Width()) + " " + std::to_string(mirror->Height());
    const std::pair<const char*, std::string> expected[] = {
        {"text", "Form1"}, {"popup", "1"},        {"frame", "0"},         {"topmost", "0"},
        {"client", size},  {"owner_size", "0 0"}, {"owner_visible", "1"}, {"owner_owned", "0"},
    };
    auto facts = ruler.facts();
    for (const auto& [key, value] : expected) EXPECT_EQ(facts[key], value) << key;
}

TEST_P(StartUnderWine, TaskbarEntryBelongsToTheOwnerAndTheRulerCarriesItsIcon) {
    const auto ruler_window = ruler.x_window();
    ASSERT_TRUE(ruler_window);
    const auto owner_window = window_driver::find_window(ruler.x, [&](Window w) {
        return window_driver::window_pid(ruler.x, w) == ruler.process.pid() &&
               ruler.x.text_property(w, "WM_NAME") == program;
    });
    ASSERT_TRUE(owner_window) << "no window titled " << program;
    EXPECT_TRUE(skips_taskbar(*ruler_window));
    EXPECT_FALSE(skips_taskbar(*owner_window));

    const Bitmap icon = program == "Spanbar" ? spanbar::program_icon() : dropbar::program_icon();
    std::vector<unsigned long> expected{16, 16};
    for (const Rgb c : icon.pixels()) {
        expected.push_back(0xFF000000ul | c.r << 16 | c.g << 8 | c.b);
    }
    auto shown = ruler.x.list_property(*ruler_window, "_NET_WM_ICON");
    ASSERT_GE(shown.size(), expected.size());
    shown.resize(expected.size());
    // Xlib hands 32-bit items over as longs, widened with their sign.
    for (unsigned long& value : shown) value &= 0xFFFFFFFFul;
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Wine, StartUnderWine,
                         ::testing::Combine(::testing::Values("Spanbar", "Dropbar"),
                                            with_and_without_window_manager()),
                         [](const auto& param_info) {
                             return std::string(std::get<0>(param_info.param)) +
                                    window_manager_name(
                                        {std::get<1>(param_info.param), param_info.index});
                         });

}  // namespace
}  // namespace ruler::wine_tests
