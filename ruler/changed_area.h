// What a window must send when its face goes from one composed bitmap to the
// next: repainting only that keeps the screen exact at the least cost.
#pragma once

#include "ruler/pixels.h"

namespace ruler {

// The smallest rectangle holding every pixel of `within` in which `shown` and
// `next` differ; all of `next` when their sizes differ (nothing shown yet
// counts as another size); empty when they are the same there.
Rect changed_area(const Bitmap& shown, const Bitmap& next, Rect within);

}  // namespace ruler
