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

Shape pointer_shape(int output_scale, int preferred_scale, const char* cursor_size = "24") {
    const auto ruler =
        CompositorDriver({.output_scale = output_scale, .preferred_scale = preferred_scale})
            .start_own({spanbar_program(), {}, {{"XCURSOR_SIZE", cursor_size}}});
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

// A size that makes no sense is the usual one; a huge one the largest there is.
TEST(PointerShape, AHostileCursorSizeIsTheUsualOrTheLargestSize) {
    const Shape usual = pointer_shape(2, 0);
    const Shape largest = pointer_shape(2, 0, "256");
    // Else the cases below could not tell the two apart.
    ASSERT_NE(largest.buffer, usual.buffer);
    const struct {
        const char* size;
        const Shape& expected;
    } cases[] = {{"1073741824", largest}, {"99999999999", largest}, {"-5", usual}, {"0", usual},
                 {"huge", usual},         {"24px", usual}};
    for (const auto& c : cases) {
        const Shape shape = pointer_shape(2, 0, c.size);
        EXPECT_EQ(shape.buffer, c.expected.buffer) << c.size;
        EXPECT_EQ(shape.buffer_scale, c.expected.buffer_scale) << c.size;
    }
}

}  // namespace
}  // namespace ruler::window_tests
