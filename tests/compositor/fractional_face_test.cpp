// Both rulers on a compositor that prefers a fractional scale: the face is
// drawn for the device pixels, stretched by the viewport over its logical
// size, never smoothed; a new preferred scale is followed; a click commits
// damage that holds every device pixel it changed. Without the protocol the
// output's whole scale is the buffer scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ruler/form/application.h"
#include "tests/compositor/committed_face.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

using wayland_driver::Commit;

Size times(Size logical, int scale_120ths) {
    return {static_cast<int>(std::lround(logical.width * scale_120ths / 120.0)),
            static_cast<int>(std::lround(logical.height * scale_120ths / 120.0))};
}

Size face_size(const TRulerForm& form) { return {form.Width(), form.Height()}; }

class FractionalFace : public ::testing::TestWithParam<const Program*> {};

TEST_P(FractionalFace, EachDevicePixelShowsTheFacePixelItsCentreLiesIn) {
    const struct {
        const char* what;
        int preferred;     // 120ths; 0: the protocol not offered
        int output_scale;  // what wl_output says, rounded up as compositors do
    } cases[] = {
        {"1.25", 150, 2}, {"1.5", 180, 2},           {"1.75", 210, 2},
        {"2", 240, 2},    {"whole 2 without", 0, 2}, {"1 without", 0, 1},
    };
    for (const auto& c : cases) {
        const auto ruler =
            CompositorDriver({.output_scale = c.output_scale, .preferred_scale = c.preferred})
                .start_own({*GetParam()});
        const auto mirror = GetParam()->mirror();
        const Size logical = face_size(*mirror);
        if (c.preferred) {
            EXPECT_TRUE(commits_face(*ruler, *mirror, {times(logical, c.preferred)})) << c.what;
        } else {
            EXPECT_TRUE(commits_face(*ruler, *mirror,
                                     {times(logical, c.output_scale * 120), c.output_scale, false}))
                << c.what;
        }
    }
}

TEST_P(FractionalFace, ANewPreferredScaleIsFollowed) {
    const auto ruler =
        CompositorDriver({.output_scale = 2, .preferred_scale = 150}).start_own({*GetParam()});
    const auto mirror = GetParam()->mirror();
    const Size logical = face_size(*mirror);
    ASSERT_TRUE(commits_face(*ruler, *mirror, {times(logical, 150)}));
    for (const int scale : {210, 120, 180}) {
        ruler->compositor().prefer_scale(scale);
        EXPECT_TRUE(commits_face(*ruler, *mirror, {times(logical, scale)})) << scale << "/120";
    }
}

// At a fractional scale only xdg-output tells the output's logical size: the
// ruler is centred on that.
TEST_P(FractionalFace, StartsCentredOnTheLogicalSizeTheCompositorTells) {
    constexpr Size logical_output{1280, 800};
    const auto ruler = CompositorDriver({.mode = {1920, 1200},
                                         .output_scale = 2,
                                         .preferred_scale = 180,
                                         .logical_size = logical_output})
                           .start_own({*GetParam()});
    const auto mirror = GetParam()->mirror();
    const Size logical = face_size(*mirror);
    ASSERT_TRUE(commits_face(*ruler, *mirror, {times(logical, 180)}));
    EXPECT_EQ(ruler->compositor().layer_commits().back().margin,
              centred_position(logical_output, logical));
}

// Every device pixel that differs from the commit before lies in the damage
// committed with it, and a button's look damages less than the whole buffer.
::testing::AssertionResult damage_holds_changes(const std::vector<Commit>& commits,
                                                std::size_t from) {
    bool partial = false;
    for (std::size_t i = from; i < commits.size(); ++i) {
        const Bitmap& before = commits[i - 1].buffer;
        const Bitmap& after = commits[i].buffer;
        if (before.size() != after.size()) continue;
        Rect damage;
        for (const Rect part : commits[i].damage) damage = damage.unite(part);

        if (!damage.empty() && damage.intersect(after.bounds()) != after.bounds()) partial = true;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y)) continue;
                bool damaged = false;
                for (const Rect part : commits[i].damage)
                    damaged = damaged || part.contains({x, y});
                if (!damaged) {
                    return ::testing::AssertionFailure()
                           << "commit " << i << " changed device pixel " << x << ", " << y
                           << " outside its damage";
                }
            }
        }
    }
    if (!partial) return ::testing::AssertionFailure() << "every commit damaged the whole buffer";
    return ::testing::AssertionSuccess();
}

// The button's pressed look, then its released one and the nudge.
TEST_P(FractionalFace, AClickDamagesEveryDevicePixelItChanges) {
    for (const int scale : {150, 180, 210}) {
        const auto ruler = CompositorDriver({.output_scale = 2, .preferred_scale = scale})
                               .start_own({*GetParam()});
        const auto mirror = GetParam()->mirror();
        const Size device = times(face_size(*mirror), scale);
        ASSERT_TRUE(commits_face(*ruler, *mirror, {device})) << scale;
        wayland_driver::TestCompositor& compositor = ruler->compositor();
        const auto& commits = compositor.layer_commits();
        const std::size_t first = commits.size();
        const Point start = commits.back().margin;
        const Point on_nudge = centre_of(mirror->button(RulerButton::nudge_right));
        ASSERT_TRUE(compositor.serve_until([&] { return compositor.has_pointer(); }));
        compositor.point_at(on_nudge);
        compositor.press(true);
        mirror->activated();
        mirror->mouse_down(on_nudge);
        EXPECT_TRUE(commits_face(*ruler, *mirror, {device})) << "pressed at " << scale;
        compositor.press(false);
        mirror->mouse_up(on_nudge);
        EXPECT_TRUE(commits_face(*ruler, *mirror, {device})) << "released at " << scale;
        EXPECT_TRUE(compositor.serve_until([&] {
            return commits.back().margin == Point{start.x + 1, start.y};
        })) << "a nudge moves one logical pixel at "
            << scale;
        EXPECT_TRUE(damage_holds_changes(commits, first)) << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Wayland, FractionalFace,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::window_tests
