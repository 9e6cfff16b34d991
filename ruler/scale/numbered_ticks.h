// The ticks of the numbered scale, alike in both rulers: unit ticks 82 or 83
// pixels apart (248 to every three units), each unit cut into sixteenths, and a
// comb of fine dashes along both edges.
#pragma once

#include "ruler/scale/scale_strip.h"

namespace ruler {

// Scale position of unit tick k.
constexpr int unit_tick(int k) { return 248 * k / 3; }

// A dash on every even scale position.
void draw_fine_band(ScaleStrip& strip);
// Unit tick k with the grey dots beside it.
void draw_unit_tick(ScaleStrip& strip, int k);
// The inner ticks of unit k but its half tick: each stands as far from the
// unit's own tick as its twin does from the next, so in an 83-pixel unit the
// two halves differ by one pixel. The rulers place that pixel differently.
void draw_inner_ticks(ScaleStrip& strip, int k);
void draw_half_tick(ScaleStrip& strip, int position);

}  // namespace ruler
