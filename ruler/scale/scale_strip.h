// A scale picture seen along its scale and across it, so that one set of tick
// rules serves the horizontal ruler (scale along x) and the vertical one (along y).
#pragma once

#include "ruler/pixels.h"

namespace ruler {

enum class ScaleDirection { horizontal, vertical };

class ScaleStrip {
public:
    // A picture of `size` drawn on `canvas` from its origin. `first` is the
    // scale position of the picture's first column (horizontal) or first row
    // (vertical); an extension piece starts further along.
    ScaleStrip(Bitmap& canvas, Size size, ScaleDirection direction, int first);

    int first() const { return first_; }
    int last() const { return first_ + length() - 1; }
    // Pixels from one long edge to the other.
    int breadth() const;

    // Paints the run `across_first`..`across_last`, counted from the near long
    // edge (top or left), at a scale position; what falls outside is dropped.
    void paint(int position, int across_first, int across_last, Rgb colour);
    // The same run and its twin hanging from the far edge.
    void paint_mirrored(int position, int across_first, int across_last, Rgb colour);

private:
    int length() const;

    Bitmap& canvas_;
    Size size_;
    ScaleDirection direction_;
    int first_;
};

}  // namespace ruler
