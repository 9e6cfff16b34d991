// The snapshot tool draws each face without a window; it must match what a
// running ruler shows after the same clicks.
#include <gtest/gtest.h>

#include "tests/picture_probe.h"
#include "tests/running_ruler.h"
#include "tools/face_snapshot.h"

namespace {

using namespace ruler::testing;
using ruler_tools::FaceState;
using ruler_tools::face_snapshot;

struct Case {
    const RulerState& clicked;
    FaceState state;
};

const Case cases[] = {
    {numbered_short, {false, false}},
    {numbered_long, {false, true}},
    {pixel_short, {true, false}},
    {pixel_long, {true, true}},
};

template <class Running, class Form>
void expect_snapshots_match_running_ruler() {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked.name);
        Running ruler;
        for (int button : c.clicked.clicks) ruler.click(button);
        EXPECT_EQ(face_snapshot<Form>(c.state), ruler.form->compose(ruler::fixed_system_colors));
    }
}

TEST(FaceSnapshot, SpanbarMatchesTheRunningRuler) {
    expect_snapshots_match_running_ruler<RunningSpanbar, spanbar::TForm1>();
}

TEST(FaceSnapshot, DropbarMatchesTheRunningRuler) {
    expect_snapshots_match_running_ruler<RunningDropbar, dropbar::TForm1>();
}

}  // namespace
