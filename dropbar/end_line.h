// A black line across the vertical ruler's last (or first) row that runs
// through the foot (or head) of the number standing on it.
#pragma once

#include <vector>

#include "ruler/pixels.h"

namespace dropbar {

// Paints columns `first`..`last` of row `y` black. The text standing on the
// row from column `text_first`, whose ink there is `ink` (a flag a column),
// keeps its ink, each run of it flanked by a white pixel so the text still reads.
void draw_end_line(ruler::Bitmap& picture, int y, int first, int last, int text_first,
                   const std::vector<bool>& ink);

}  // namespace dropbar
