// The snapshot tool and the benchmarks bring a windowless form into a state;
// it must look as a running ruler does after the same clicks.
#include <gtest/gtest.h>

#include "tests/core/picture_probe.h"
#include "tests/core/running_ruler.h"

namespace {

using namespace ruler::testing;
using ruler::LayoutState;

struct Case {
    const RulerState& clicked;
    LayoutState state;
};

const Case cases[] = {
    {numbered_short, {.pixel_scale = false, .lengthened = false}},
    {numbered_long, {.pixel_scale = false, .lengthened = true}},
    {pixel_short, {.pixel_scale = true, .lengthened = false}},
    {pixel_long, {.pixel_scale = true, .lengthened = true}},
};

template <class Running, class Form>
void expect_windowless_face_matches_running_ruler() {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked.name);
        Running ruler;
        for (ruler::RulerButton button : c.clicked.clicks) ruler.click(button);
        Form form;
        form.FormCreate();
        form.enter_layout_state(c.state);
        EXPECT_EQ(form.compose(ruler::fixed_system_colors),
                  ruler.form->compose(ruler::fixed_system_colors));
    }
}

TEST(EnterLayoutState, SpanbarMatchesTheRunningRuler) {
    expect_windowless_face_matches_running_ruler<RunningSpanbar, spanbar::TForm1>();
}

TEST(EnterLayoutState, DropbarMatchesTheRunningRuler) {
    expect_windowless_face_matches_running_ruler<RunningDropbar, dropbar::TForm1>();
}

}  // namespace
