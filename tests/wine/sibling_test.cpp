// The sibling button under Wine: each ruler starts the other from its own
// folder, never a file of that name in the folder it was started in, and
// stays where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/window/driver/wait.h"
#include "tests/wine/mirrors.h"
#include "tests/wine/ruler_under_wine.h"

namespace ruler::wine_tests {
namespace {

namespace fs = std::filesystem;

struct Siblings {
    const char* program;
    const char* sibling;
    friend void PrintTo(const Siblings& pair, std::ostream* out) {
        *out << pair.program << " starts " << pair.sibling;
    }
};

class SiblingUnderWine : public ::testing::TestWithParam<Siblings> {};

TEST_P(SiblingUnderWine, StartsTheOneBesideItNotOneInTheWorkingFolder) {
    const auto [program, sibling] = GetParam();
    // A decoy of the sibling's name: the starting program itself, which would
    // show its own shape under the sibling's taskbar name.
    const fs::path decoys = fs::path(WINE_PREFIX).parent_path() / "decoys";
    fs::create_directories(decoys);
    fs::copy_file(windows_program(std::string(program) + ".exe"),
                  decoys / (std::string(sibling) + ".exe"), fs::copy_options::overwrite_existing);

    RulerUnderWine ruler{{program, false, decoys.string()}};
    const auto mirror = mirror_of(program);
    const auto sibling_mirror = mirror_of(sibling);
    ASSERT_TRUE(ruler.shows(*mirror));
    const Rect before = ruler.bounds();

    ruler.click_button(*mirror, RulerButton::sibling);
    const Size size{sibling_mirror->Width(), sibling_mirror->Height()};
    std::optional<Rect> seen;
    EXPECT_TRUE(window_driver::wait_until(
        [&] {
            seen = ruler.bounds_of(sibling);
            return seen && Size{seen->width(), seen->height()} == size &&
                   window_tests::centred_on(test_screen, *seen);
        },
        std::chrono::seconds(60)))
        << "exactly one " << sibling << " ruler should stand centred";
    ASSERT_TRUE(seen) << "there is not exactly one " << sibling << " ruler";
    EXPECT_EQ((Size{seen->width(), seen->height()}), size);
    EXPECT_TRUE(window_tests::centred_on(test_screen, *seen));
    EXPECT_EQ(ruler.bounds(), before);
}

INSTANTIATE_TEST_SUITE_P(Wine, SiblingUnderWine,
                         ::testing::Values(Siblings{"Spanbar", "Dropbar"},
                                           Siblings{"Dropbar", "Spanbar"}),
                         [](const auto& param_info) {
                             return std::string(param_info.param.program);
                         });

}  // namespace
}  // namespace ruler::wine_tests
