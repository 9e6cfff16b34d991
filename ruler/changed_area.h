// What a window must send when its face goes from one composed bitmap to the
// next: repainting only that keeps the screen exact at the least cost.
#pragma once

#include "ruler/pixels.h"

namespace ruler {

// The smallest rectangle holding every pixel of `within` in which `shown` and
// `next` differ, and every pixel of it that `shown` did not reach; empty when
// nothing changed there. A resized window keeps its top-left content, so
// only what changed in that part and what was added beyond it are sent.
Rect changed_area(const Bitmap& shown, const Bitmap& next, Rect within);

}  // namespace ruler
