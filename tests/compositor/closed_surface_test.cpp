// Both rulers on two outputs when the compositor takes their layer surface
// away while the output stays listed (as a compositor may before it tells
// that the output goes; sway 1.7 tells that first): the ruler shows on the
// other output through a new surface, at its place on the desktop moved as
// little as it must to lie there, in the same layer with the same face, and
// keeps off the closing output until that describes itself anew. A closed
// surface the ruler was retiring anyway changes nothing.
#include <gtest/gtest.h>

#include "ruler/form/application.h"
#include "tests/compositor/committed_face.h"
#include "tests/compositor/layer_shell_server_protocol.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

using wayland_driver::TestCompositor;

constexpr Size first_size{1000, 800};
// The second output lies over the first, its corner a little down and right
// of where the ruler starts: the ruler overhangs it on the left and the top,
// and once moved onto it lies wholly on both.
constexpr Point overhang{7, 5};

Size face_size(const TRulerForm& form) { return {form.Width(), form.Height()}; }

Point start_of(const Program& program) {
    return centred_position(first_size, face_size(*program.mirror()));
}

Point second_corner(const Program& program) {
    const Point start = start_of(program);
    return {start.x + overhang.x, start.y + overhang.y};
}

constexpr std::uint32_t top = ZWLR_LAYER_SHELL_V1_LAYER_TOP;
constexpr std::uint32_t overlay = ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY;

// One program on the two outputs, its mirror active as the ruler is once shown.
class OnTwoOutputs {
public:
    explicit OnTwoOutputs(const Program& program)
        : program_(program),
          ruler_(CompositorDriver({.mode = first_size,
                                   .further_outputs = {{second_corner(program), {1200, 1000}}}})
                     .start_own({program})),
          mirror_(program.mirror()) {
        mirror_->activated();
    }

    TestCompositor& compositor() { return ruler_->compositor(); }
    Point start() const { return start_of(program_); }
    Point corner() const { return second_corner(program_); }

    // Serves until the latest of `count` layer surfaces last committed the
    // mirror's face on `output` with its top-left corner at `desktop`, in `layer`.
    ::testing::AssertionResult shows_on(std::size_t count, std::size_t output, Point desktop,
                                        std::uint32_t layer) {
        const Point origin = output == 0 ? Point{} : corner();
        const Point margin{desktop.x - origin.x, desktop.y - origin.y};
        const bool there = compositor().serve_until([&] {
            const auto& latest = compositor().layer_commits();
            return compositor().layer_surface_count() == count && !latest.empty() &&
                   latest.back().output == output && latest.back().margin == margin &&
                   latest.back().layer == layer;
        });
        if (there) return commits_face(*ruler_, *mirror_, {face_size(*mirror_), 1, false});
        auto failure = ::testing::AssertionFailure()
                       << "not at margins " << margin.x << ", " << margin.y << ": "
                       << compositor().layer_surface_count() << " layer surfaces";
        if (!compositor().layer_commits().empty()) {
            const auto& last = compositor().layer_commits().back();
            failure << ", the latest last committed on output " << last.output << " at margins "
                    << last.margin.x << ", " << last.margin.y << " in layer " << last.layer;
        }
        return failure << "; the ruler said \"" << ruler_->error_output() << "\"";
    }

    // A click on a button of the latest surface, and of the mirror.
    void click(RulerButton which) {
        const Point at = centre_of(mirror_->button(which));
        ASSERT_TRUE(compositor().serve_until([&] { return compositor().has_pointer(); }));
        compositor().point_at(at);
        compositor().press(true);
        compositor().press(false);
        mirror_click(*mirror_, which);
    }

    // Serves a while, and says whether the ruler made no new surface in it.
    bool makes_no_surface() {
        const std::size_t count = compositor().layer_surface_count();
        return !compositor().serve_until(
            [&] { return compositor().layer_surface_count() != count; },
            std::chrono::milliseconds(500));
    }

private:
    const Program& program_;
    std::unique_ptr<CompositorRuler> ruler_;
    std::unique_ptr<TRulerForm> mirror_;
};

class ClosedSurface : public ::testing::TestWithParam<const Program*> {};

// Nudged back to the second's corner, it lies wholly on both outputs, and
// the first, listed first, takes it once it may.
TEST_P(ClosedSurface, MovesOntoTheOtherOutputInItsLayerUntilTheClosingOneDescribesItselfAnew) {
    const struct {
        const char* what;
        bool on_top;
    } cases[] = {{"in the top layer", false}, {"kept on top", true}};
    for (const auto& c : cases) {
        OnTwoOutputs ruler(*GetParam());
        ASSERT_TRUE(ruler.shows_on(1, 0, ruler.start(), top)) << c.what;
        const std::uint32_t layer = c.on_top ? overlay : top;
        // A switch of layer takes a surface of its own.
        std::size_t made = 1;
        if (c.on_top) {
            ruler.click(RulerButton::stay_on_top);
            ASSERT_TRUE(ruler.shows_on(++made, 0, ruler.start(), layer)) << c.what;
        }
        ruler.compositor().close_layer_surface(made - 1);
        EXPECT_TRUE(ruler.shows_on(made + 1, 1, ruler.corner(), layer)) << c.what;
        EXPECT_FALSE(ruler.compositor().layer_surface_alive(made - 1)) << c.what;

        // The first would hold it as wholly, and comes first.
        const Point right_of_corner{ruler.corner().x + 1, ruler.corner().y};
        ruler.click(RulerButton::nudge_right);
        EXPECT_TRUE(ruler.shows_on(made + 1, 1, right_of_corner, layer)) << c.what << ", kept off";

        ruler.compositor().describe_output(0);
        EXPECT_TRUE(ruler.makes_no_surface()) << c.what << ", described anew";
        ruler.click(RulerButton::nudge_left);
        EXPECT_TRUE(ruler.shows_on(made + 2, 0, ruler.corner(), layer)) << c.what << ", back";
    }
}

TEST_P(ClosedSurface, KeepsOffEveryOutputThatClosedItUntilOneDescribesItselfAnew) {
    OnTwoOutputs ruler(*GetParam());
    ASSERT_TRUE(ruler.shows_on(1, 0, ruler.start(), top));
    ruler.compositor().close_layer_surface(0);
    ASSERT_TRUE(ruler.shows_on(2, 1, ruler.corner(), top));
    ruler.compositor().close_layer_surface(1);
    EXPECT_TRUE(ruler.makes_no_surface()) << "with both outputs refused";
    EXPECT_FALSE(ruler.compositor().layer_surface_alive(1));
    ruler.compositor().describe_output(1);
    EXPECT_TRUE(ruler.shows_on(3, 1, ruler.corner(), top));
}

// The surface a nudge leaves is closed while the new one waits for its
// first configure.
TEST_P(ClosedSurface, ClosingTheSurfaceBeingRetiredChangesNothing) {
    OnTwoOutputs ruler(*GetParam());
    TestCompositor& compositor = ruler.compositor();
    ASSERT_TRUE(ruler.shows_on(1, 0, ruler.start(), top));
    compositor.close_layer_surface(0);
    ASSERT_TRUE(ruler.shows_on(2, 1, ruler.corner(), top));
    compositor.describe_output(0);

    compositor.hold_configures(true);
    ruler.click(RulerButton::nudge_left);
    ASSERT_TRUE(compositor.serve_until([&] { return compositor.layer_surface_count() == 3; }));
    compositor.close_layer_surface(1);
    EXPECT_TRUE(compositor.serve_until([&] { return !compositor.layer_surface_alive(1); }));
    compositor.hold_configures(false);
    const Point left_of_corner{ruler.corner().x - 1, ruler.corner().y};
    EXPECT_TRUE(ruler.shows_on(3, 0, left_of_corner, top));

    // It goes on as before.
    ruler.click(RulerButton::nudge_down);
    EXPECT_TRUE(ruler.shows_on(3, 0, {left_of_corner.x, left_of_corner.y + 1}, top));
}

INSTANTIATE_TEST_SUITE_P(Wayland, ClosedSurface,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::window_tests
