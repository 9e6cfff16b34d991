// Reading the output back through the compositor's screencopy, as grim does
// it, pixel for pixel in device pixels.
#pragma once

#include "ruler/pixels.h"
#include "tests/sway/driver/sway_session.h"

namespace sway_driver {

// What the output shows in `area` (logical pixels), at the output's scale;
// throws when grim fails.
ruler::Bitmap capture(const SwaySession& session, ruler::Rect area);

}  // namespace sway_driver
