/*
 * Compares what the ruler committed with the face a mirror form composes from the ruler's own
 * colours. The mirror's face is scaled to the device size, and the test compositor is served until
 * its newest commit matches in pixels, buffer scale and viewport destination. If no match comes,
 * the failure text tells what the last commit held and what the ruler wrote as errors.
 */
#include "tests/compositor/committed_face.h"

#include "tests/window/driver/screen_capture.h"

namespace ruler::window_tests {

// Worked out in floating point, apart from the ruler's integer arithmetic.
Bitmap device_face(const Bitmap& face, Size device) {
    Bitmap shown(device.width, device.height);
    // Adding 0.5 takes the device pixel's centre, and the cast cuts down to the face pixel under
    // it. With 100 logical pixels on 150 device pixels, d = 1 gives 1.5 * 100 / 150 = 1 and d = 2
    // gives 1.67, so both show pixel 1. As d stays below length, the result stays below logical.
    const auto source = [](int d, int logical, int length) {
        return static_cast<int>((d + 0.5) * logical / length);
    };
    for (int y = 0; y < device.height; ++y) {
        for (int x = 0; x < device.width; ++x) {
            shown.set_pixel(x, y,
                            face.pixel(source(x, face.width(), device.width),
                                       source(y, face.height(), device.height)));
        }
    }
    return shown;
}

::testing::AssertionResult commits_face(CompositorRuler& ruler, const TForm& mirror, Shown shown) {
    wayland_driver::TestCompositor& compositor = ruler.compositor();
    const Bitmap face = mirror.compose(ruler.colors());
    const Bitmap expected = device_face(face, shown.device);
    const std::optional<Size> destination =
        shown.stretched ? std::optional<Size>(face.size()) : std::nullopt;
    // Only the newest commit counts, so other frames on the way to the right one do no harm.
    const bool done = compositor.serve_until([&] {
        const auto& commits = compositor.layer_commits();
        return !commits.empty() && commits.back().buffer == expected &&
               commits.back().buffer_scale == shown.buffer_scale &&
               commits.back().destination == destination;
    });
    if (done) return ::testing::AssertionSuccess();
    const auto& commits = compositor.layer_commits();
    auto failure = ::testing::AssertionFailure();
    if (commits.empty()) return failure << "no commit; the ruler said \"" << ruler.error_output();
    const wayland_driver::Commit& last = commits.back();
    failure << "the last commit: a buffer of " << last.buffer.width() << " x "
            << last.buffer.height() << " ("
            << window_driver::first_difference(last.buffer, expected) << "), buffer scale "
            << last.buffer_scale << ", ";
    if (last.destination) {
        failure << "stretched over " << last.destination->width << " x "
                << last.destination->height;
    } else {
        failure << "not stretched";
    }
    return failure << "; the ruler said \"" << ruler.error_output() << "\"";
}

}  // namespace ruler::window_tests
