// The marks both pixel scales hang from their two long edges. The mark of pixel
// count n stands on scale position n - 1, closing the first n pixels.
#pragma once

#include "ruler/pixels.h"
#include "ruler/scale/scale_strip.h"

namespace ruler {

constexpr int pixel_mark_position(int count) { return count - 1; }

void draw_two_pixel_tick(ScaleStrip& strip, int position, Rgb colour);
void draw_ten_pixel_mark(ScaleStrip& strip, int position);
// Black at the edge, grey next to it, then black up to `body_last`: the
// 100-pixel marks and end marks, whose reach each ruler sets by its labels.
void draw_long_mark(ScaleStrip& strip, int position, int body_last);

}  // namespace ruler
