// Which of the compositor's outputs a ruler lives on. A layer surface shows
// on one output only, so the ruler keeps its place on the desktop (the
// outputs' logical layout) and picks the output that holds it from that.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ruler/pixels.h"

namespace ruler::wayland {

// The outputs' areas in the desktop's logical pixels, in the compositor's order.
using OutputAreas = std::vector<Rect>;

// The output a new ruler centres on: as on X11 without a primary monitor,
// the one holding the desktop's origin, else the first that shows anything.
std::optional<std::size_t> centring_output(const OutputAreas& outputs);

// The output under `point`, if any.
std::optional<std::size_t> output_at(const OutputAreas& outputs, Point point);

// The output holding the largest part of `window`, the first of equals;
// nothing when the window lies on none.
std::optional<std::size_t> output_holding_most(const OutputAreas& outputs, Rect window);

// Where a window of `size` at `position` stands once moved as little as
// possible to lie wholly on `output`; a window larger than the output keeps
// its top or left edge on the output's.
Point clamped_into(Rect output, Point position, Size size);

}  // namespace ruler::wayland
