// The dotted keyboard-focus outline, drawn by inverting pixels so that drawing
// it twice takes it away again.
#pragma once

#include "ruler/pixels.h"

namespace ruler {

// Inverts every other pixel along the outline of `outline`, starting with its
// top-left corner; clipped to the canvas.
void invert_focus_rect(Bitmap& canvas, Rect outline);

}  // namespace ruler
