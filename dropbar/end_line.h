// A black line across the vertical ruler's last (or first) row that runs
// through the foot (or head) of the number standing on it.
#pragma once

#include "ruler/pixels.h"

namespace dropbar {

// Paints columns `first`..`last` of row `y` black. The text already drawn in
// columns `text_first`..`text_last`, which hold nothing else, keeps its ink
// there, each run of it flanked by a white pixel so the text still reads.
void draw_end_line(ruler::Bitmap& picture, int y, int first, int last, int text_first,
                   int text_last);

}  // namespace dropbar
