// What a window must send when its face goes from one composed bitmap to the
// next: repainting only that keeps the screen exact at the least cost.
#pragma once

#include <vector>

#include "ruler/pixels.h"

namespace ruler {

// The parts of `within` a window must send to go from `shown` to `next`: the
// smallest rectangle holding every pixel that differs where both reach, and
// what `next` adds to the right of `shown` and below it. A resized window
// keeps its top-left content, so nothing else needs sending. Only non-empty
// parts are listed; none when nothing changed.
std::vector<Rect> changed_areas(const Bitmap& shown, const Bitmap& next, Rect within);

// What a window must send after repainting `area` of `now` in place: the
// smallest rectangle holding every pixel that differs from `before`, which
// holds what `area` showed from its top-left corner on; empty when nothing
// changed.
Rect changed_in_place(const Bitmap& before, const Bitmap& now, Rect area);

}  // namespace ruler
