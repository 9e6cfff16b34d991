// Sway 1.7 offers no fractional scales: at 1.5 it tells the output's scale as
// 2 and shrinks what a client draws at 2. A ruler must still start there,
// centred, and show a face of its logical size, and a nudge moves it one
// logical pixel: one or two device pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/sway/driver/output_capture.h"
#include "tests/sway/sway_driver.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

constexpr Size output{1280, 800};
constexpr double scale = 1.5;

// What differs from the background in the output's upper left, device pixels;
// the pointer waits in the far corner, outside it.
Rect shown_area(SwayRuler& ruler) {
    ruler.move_to({output.width - 1, output.height - 1});
    const Bitmap seen = sway_driver::capture(ruler.session(), {0, 0, 1200, 750});
    const Rgb background = seen.pixel(0, 0);
    Rect shown;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != background) shown = shown.unite({x, y, x + 1, y + 1});
        }
    }
    return shown;
}

bool about(int device, int logical) { return std::abs(device - logical * scale) <= 1.0; }

class OnFractionalSway : public ::testing::TestWithParam<const Program*> {
protected:
    std::unique_ptr<SwayRuler> ruler =
        SwayDriver({.output = output, .scale = 2, .fractional_scale = 180})
            .start_own({*GetParam()});
    std::unique_ptr<TRulerForm> mirror = GetParam()->mirror();
};

TEST_P(OnFractionalSway, ShowsAFaceOfItsLogicalSizeCentredAndANudgeMovesOneLogicalPixel) {
    const Size face{mirror->Width(), mirror->Height()};
    Rect shown;
    ASSERT_TRUE(window_driver::wait_until([&] {
        shown = shown_area(*ruler);
        return about(shown.width(), face.width) && about(shown.height(), face.height);
    })) << "the output shows "
        << shown.width() << " x " << shown.height() << " device pixels; " << ruler->error_output();
    const Point at{static_cast<int>(std::lround(shown.left / scale)),
                   static_cast<int>(std::lround(shown.top / scale))};
    // Sway tells the logical size through xdg-output.
    const Rect centred = centred_in(ruler->centring_area(), face);
    EXPECT_EQ(at, (Point{centred.left, centred.top}));
    // Aimed where the output shows it, whatever the ruler committed.
    const Point nudge = centre_of(mirror->button(RulerButton::nudge_right));
    ruler->click({at.x + nudge.x, at.y + nudge.y});
    Rect nudged;
    EXPECT_TRUE(window_driver::wait_until([&] {
        nudged = shown_area(*ruler);
        const int moved = nudged.left - shown.left;
        return (moved == 1 || moved == 2) && nudged.top == shown.top &&
               about(nudged.width(), face.width);
    })) << "from "
        << shown.left << " to " << nudged.left;
}

INSTANTIATE_TEST_SUITE_P(Sway, OnFractionalSway,
                         ::testing::Values(&spanbar_program(), &dropbar_program()), program_name);

}  // namespace
}  // namespace ruler::window_tests
