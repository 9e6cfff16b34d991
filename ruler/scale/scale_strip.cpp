/*
 * Turns scale coordinates into canvas pixels: a position along the scale and a run across it
 * become x and y, or y and x, by the strip's direction. Mirrored painting goes through paint too,
 * so only paint deals with the direction and the strip's first position.
 */
#include "ruler/scale/scale_strip.h"

namespace ruler {

ScaleStrip::ScaleStrip(Bitmap& canvas, Size size, ScaleDirection direction, int first)
    : canvas_(canvas), size_(size), direction_(direction), first_(first) {}

int ScaleStrip::breadth() const {
    return direction_ == ScaleDirection::horizontal ? size_.height : size_.width;
}

int ScaleStrip::length() const {
    return direction_ == ScaleDirection::horizontal ? size_.width : size_.height;
}

void ScaleStrip::paint(int position, int across_first, int across_last, Rgb colour) {
    const int along = position - first_;
    if (direction_ == ScaleDirection::horizontal) {
        canvas_.fill({along, across_first, along + 1, across_last + 1}, colour);
    } else {
        canvas_.fill({across_first, along, across_last + 1, along + 1}, colour);
    }
}

void ScaleStrip::paint_mirrored(int position, int across_first, int across_last, Rgb colour) {
    paint(position, across_first, across_last, colour);
    // The ends swap as they are mirrored, to keep the lower one first: with a breadth of 50, the
    // run 1 to 3 becomes 46 to 48.
    paint(position, breadth() - 1 - across_last, breadth() - 1 - across_first, colour);
}

}  // namespace ruler
