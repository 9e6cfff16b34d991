// The sibling button starts the other ruler from the ruler's own folder,
// never a file of that name in the folder it was started in, centred over it
// and showing its face; the ruler stays where it is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/wait.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

class Sibling : public ::testing::TestWithParam<Row> {};

TEST_P(Sibling, StartsTheOneBesideItNotOneInTheWorkingFolder) {
    const Program& program = *GetParam().program;
    const Program& sibling = sibling_of(program);
    const Driver& driver = *GetParam().driver;
    // A decoy of the sibling's name: the starting program itself, which would
    // show its own shape under the sibling's name.
    const window_driver::TemporaryFolder decoys("ruler-decoys");
    const fs::path own = driver.executable(program);
    fs::copy_file(own, decoys.path() / (sibling.name + own.extension().string()));

    const auto ruler = driver.start({program, decoys.path().string()});
    const auto mirror = program.mirror();
    const auto sibling_mirror = sibling.mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    const Rect before = ruler->bounds();

    ruler->click_button(*mirror, RulerButton::sibling);
    const Size size{sibling_mirror->Width(), sibling_mirror->Height()};
    const Rect centred = centred_in(ruler->centring_area(), size);
    std::optional<OtherRuler> seen;
    EXPECT_TRUE(window_driver::wait_until(
        [&] {
            seen = ruler->other_ruler(sibling);
            return seen && seen->bounds == centred;
        },
        ruler->patience()))
        << "exactly one " << sibling.name << " ruler should stand centred";
    ASSERT_TRUE(seen) << "there is not exactly one " << sibling.name << " ruler";
    EXPECT_EQ(seen->bounds, centred);
    EXPECT_EQ(ruler->bounds(), before);
    // Where the two cross, the environment decides which one shows (sway
    // keeps the older layer surface above): the face is looked for elsewhere.
    const Rect crossing = seen->bounds.intersect(before);
    const Rect crossing_on_face{crossing.left - seen->bounds.left, crossing.top - seen->bounds.top,
                                crossing.right - seen->bounds.left,
                                crossing.bottom - seen->bounds.top};
    const Bitmap sibling_face = sibling_mirror->compose(ruler->colors());
    std::string difference;
    EXPECT_TRUE(window_driver::wait_until(
        [&] {
            const Bitmap shown = ruler->screen(seen->bounds);
            Bitmap expected = sibling_face;
            expected.blit(shown, {0, 0}, crossing_on_face);
            difference = ruler->face_difference(shown, expected);
            return difference.empty();
        },
        ruler->patience()))
        << sibling.name << " does not show its composed face: " << difference;
}

INSTANTIATE_TEST_SUITE_P(Scenario, Sibling,
                         ::testing::ValuesIn(rows({Ability::clicks, Ability::sibling})), row_name);

}  // namespace
}  // namespace ruler::window_tests
