// Each ruler starts centred with the size its create handler leaves and
// shows its composed face.
#include <gtest/gtest.h>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

using Start = Scenario;

TEST_P(Start, StandsCentredWithItsCreatedSizeShowingItsComposedFace) {
    const Size created = &program() == &spanbar_program() ? Size{579, 51} : Size{51, 331};
    ASSERT_EQ((Size{mirror->Width(), mirror->Height()}), created);
    EXPECT_TRUE(ruler->stands_centred());
    const Rect area = ruler->centring_area();
    EXPECT_EQ(ruler->bounds(), centred_in(area, created));
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(Scenario, Start, ::testing::ValuesIn(rows({Ability::start_centred})),
                         row_name);

}  // namespace
}  // namespace ruler::window_tests
