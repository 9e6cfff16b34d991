// The pointer over a ruler drawn for the output's scale, as crisp as other
// clients' pointers: the theme loaded at its size times the scale, shown at
// that buffer scale, its hotspot in logical pixels.
#include <gtest/gtest.h>

#include "tests/compositor/compositor_driver.h"

namespace ruler::window_tests {
namespace {

struct Shape {
    Size buffer;
    int buffer_scale = 0;
    Point hotspot;
};

Shape pointer_shape(int output_scale, int preferred_scale) {
    const auto ruler =
        CompositorDriver({.output_scale = output_scale, .preferred_scale = preferred_scale})
            .start_own({spanbar_program()});
    wayland_driver::TestCompositor& compositor = ruler->compositor();
    EXPECT_TRUE(compositor.serve_until([&] {
        return compositor.has_pointer() && !compositor.layer_commits().empty();
    })) << ruler->error_output();
    compositor.point_at({2, 2});
    EXPECT_TRUE(compositor.serve_until([&] { return compositor.cursor() != nullptr; }))
        << "no pointer shape at scale " << output_scale;
    const wayland_driver::Commit* cursor = compositor.cursor();
    if (!cursor) return {};
    return {cursor->buffer.size(), cursor->buffer_scale, compositor.cursor_hotspot()};
}

TEST(PointerShape, IsTheThemesSizeTimesTheOutputScaleWithTheSameLogicalHotspot) {
    const Shape plain = pointer_shape(1, 0);
    EXPECT_EQ(plain.buffer, (Size{24, 24}));
    EXPECT_EQ(plain.buffer_scale, 1);
    const struct {
        const char* what;
        int output_scale;
        int preferred;
    } cases[] = {{"2", 2, 0}, {"2, preferring 1.5", 2, 180}};
    for (const auto& c : cases) {
        const Shape scaled = pointer_shape(c.output_scale, c.preferred);
        EXPECT_EQ(scaled.buffer, (Size{24 * c.output_scale, 24 * c.output_scale})) << c.what;
        EXPECT_EQ(scaled.buffer_scale, c.output_scale) << c.what;
        EXPECT_EQ(scaled.hotspot, plain.hotspot) << c.what;
    }
}

}  // namespace
}  // namespace ruler::window_tests
