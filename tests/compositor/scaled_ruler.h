// One ruler program on the test compositor, beside a mirror form in this
// process that hears the same input and composes the face the ruler must
// commit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/compositor/test_compositor.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/program.h"

namespace ruler::wayland_tests {

using window_tests::dropbar_program;
using window_tests::Program;
using window_tests::program_name;
using window_tests::spanbar_program;

// The face a device buffer of `device` pixels must hold: each device pixel
// the colour of the face pixel its centre lies in, the buffer stretched over
// the face's logical size.
Bitmap device_face(const Bitmap& face, Size device);

class ScaledRuler {
public:
    // Starts the compositor, then the program on it, with the cursor theme
    // the tests read (Adwaita at 24 pixels).
    ScaledRuler(const Program& program, wayland_driver::CompositorOptions options);

    // How a face must reach the compositor.
    struct Shown {
        Size device;            // the buffer's size
        int buffer_scale = 1;   // the surface's
        bool stretched = true;  // by the viewport over the face's logical size
    };
    // Serves the ruler until its last commit shows the mirror's face so.
    ::testing::AssertionResult commits_face(Shown shown);

    wayland_driver::TestCompositor compositor;
    std::unique_ptr<TRulerForm> mirror;
    window_driver::ChildProcess process;
};

}  // namespace ruler::wayland_tests
