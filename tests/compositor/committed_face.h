// What the ruler's layer surface must commit for the mirror's face at a
// device scale, read from what the test compositor kept of each commit.
#pragma once

#include <gtest/gtest.h>

#include "ruler/form/ruler_form.h"
#include "tests/compositor/compositor_driver.h"

namespace ruler::window_tests {

// The face a device buffer of `device` pixels must hold: each device pixel
// the colour of the face pixel its centre lies in, the buffer stretched over
// the face's logical size.
Bitmap device_face(const Bitmap& face, Size device);

// How a face must reach the compositor.
struct Shown {
    Size device;            // the buffer's size
    int buffer_scale = 1;   // the surface's
    bool stretched = true;  // by the viewport over the face's logical size
};
// Serves the ruler until its last commit shows the mirror's face so.
::testing::AssertionResult commits_face(CompositorRuler& ruler, const TForm& mirror, Shown shown);

}  // namespace ruler::window_tests
