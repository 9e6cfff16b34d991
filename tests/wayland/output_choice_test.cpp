// Which output a Wayland ruler lives on, from the outputs' places on the
// desktop: the centring output at the start, the one under the pointer where
// a drag ends, the one holding most of a nudged ruler, and the place it is
// clamped to on an output it must move onto.
#include "ruler/wayland/output_choice.h"

#include <gtest/gtest.h>

#include <optional>

namespace ruler::wayland {
namespace {

// Rectangles give left, top, right, bottom, and the last two lie just outside: x 1279 is on this
// output, x 1280 on the next. The three outputs differ in size, so the desktop has holes, such as
// the one under right_1024 from y 768 down.
constexpr Rect left_1280{0, 0, 1280, 1024};
constexpr Rect right_1024{1280, 0, 2304, 768};
constexpr Rect below_800{0, 1024, 800, 1624};
// A gone output keeps its slot in the list, so the others keep their indices: in {gone,
// right_1024} the answer is 1, not 0.
constexpr Rect gone{};  // an output that went, or never described itself

TEST(OutputChoice, TheCentringOutputHoldsTheOriginElseItIsTheFirstShown) {
    struct Case {
        const char* name;
        OutputAreas outputs;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"the origin's output listed second", {right_1024, left_1280}, 1},
        {"the origin's output listed first", {left_1280, right_1024}, 0},
        {"none at the origin: the first", {right_1024, {2304, 0, 3000, 500}}, 0},
        {"none at the origin, the first gone: the next", {gone, right_1024}, 1},
        {"an output left of the origin", {{-1024, 0, 0, 768}, left_1280}, 1},
        {"every output gone", {gone, gone}, std::nullopt},
        {"no output", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(centring_output(c.outputs), c.expected) << c.name;
}

TEST(OutputChoice, ThePointerIsOnTheOutputThatHoldsItsPixel) {
    const OutputAreas outputs{left_1280, right_1024, below_800};
    struct Case {
        Point point;
        std::optional<std::size_t> expected;
    };
    // Each edge is tried on its last pixel and one past it. (1280, 768) is just under the second
    // output and right of the third, so no output holds it. An expected `{}` is nullopt too.
    const Case cases[] = {
        {{0, 0}, 0},      {{1279, 1023}, 0},         {{1280, 0}, 1},
        {{2303, 767}, 1}, {{2304, 0}, {}},           {{1280, 768}, {}},
        {{0, 1024}, 2},   {{799, 1623}, 2},          {{800, 1024}, {}},
        {{-1, 0}, {}},    {{100, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(output_at(outputs, c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
}

TEST(OutputChoice, ARulerBelongsToTheOutputHoldingMostOfIt) {
    const OutputAreas outputs{left_1280, right_1024, below_800};
    struct Case {
        const char* name;
        Rect ruler;
        std::optional<std::size_t> expected;
    };
    // The share is an area. With the outputs meeting at x 1280, a 500 wide ruler from 1030 has 250
    // on each side and the lower index wins; from 1031 it has 249 and 251. The ruler at {1100,
    // 600, 2200, 1100} covers 180 x 424 = 76320 pixels of the first output and 920 x 168 = 154560
    // of the second, which wins with less than half of the ruler.
    const Case cases[] = {
        {"wholly on the first", {100, 100, 600, 130}, 0},
        {"wholly on the second", {1300, 100, 1800, 130}, 1},
        {"one pixel more on the second", {1031, 0, 1531, 30}, 1},
        {"half and half: the first of equals", {1030, 0, 1530, 30}, 0},
        {"one pixel more on the first", {1029, 0, 1529, 30}, 0},
        {"across the bottom edge, more below", {10, 1000, 40, 1500}, 2},
        {"over two outputs and off the desktop, most on the second", {1100, 600, 2200, 1100}, 1},
        {"partly off the desktop, the rest on the second", {2000, 700, 2600, 900}, 1},
        {"off every output", {2400, 900, 2500, 930}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(output_holding_most(outputs, c.ruler), c.expected) << c.name;
}

TEST(OutputChoice, AGoneOutputHoldsNothing) {
    EXPECT_EQ(output_holding_most({gone, right_1024}, {100, 100, 600, 130}), std::nullopt);
    // The empty rectangle starts at (0, 0) but does not hold even that pixel, its right and bottom
    // edges being there too.
    EXPECT_EQ(output_at({gone, right_1024}, {0, 0}), std::nullopt);
}

TEST(OutputChoice, ClampingMovesARulerOnlyAsFarAsItMustToLieOnTheOutput) {
    struct Case {
        const char* name;
        Point position;
        Size size;
        Point expected;
    };
    // Each axis is clamped by itself. The furthest left a 500 wide ruler may stand is 2304 - 500 =
    // 1804, the furthest top for 30 high is 768 - 30 = 738. For 1000 high that limit would be
    // -232, so the top edge wins and the ruler hangs out below.
    const Case cases[] = {
        {"already on it", {1400, 100}, {500, 30}, {1400, 100}},
        {"left of it", {300, 100}, {500, 30}, {1280, 100}},
        {"past its right edge", {2000, 100}, {500, 30}, {1804, 100}},
        {"below it", {1500, 900}, {500, 30}, {1500, 738}},
        {"above and right of it", {2500, -50}, {500, 30}, {1804, 0}},
        {"longer than it is high: the top edge on its top", {1300, 500}, {30, 1000}, {1300, 0}},
        {"wider than it: the left edge on its left", {1500, 10}, {1500, 30}, {1280, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clamped_into(right_1024, c.position, c.size), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ruler::wayland
