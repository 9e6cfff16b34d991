#include "ruler/scale/scale_strip.h"

namespace ruler {

ScaleStrip::ScaleStrip(Bitmap& picture, ScaleDirection direction, int first)
    : picture_(picture), direction_(direction), first_(first) {}

int ScaleStrip::breadth() const {
    return direction_ == ScaleDirection::horizontal ? picture_.height() : picture_.width();
}

int ScaleStrip::length() const {
    return direction_ == ScaleDirection::horizontal ? picture_.width() : picture_.height();
}

void ScaleStrip::paint(int position, int across_first, int across_last, Rgb colour) {
    const int along = position - first_;
    if (direction_ == ScaleDirection::horizontal) {
        picture_.fill({along, across_first, along + 1, across_last + 1}, colour);
    } else {
        picture_.fill({across_first, along, across_last + 1, along + 1}, colour);
    }
}

void ScaleStrip::paint_mirrored(int position, int across_first, int across_last, Rgb colour) {
    paint(position, across_first, across_last, colour);
    paint(position, breadth() - 1 - across_last, breadth() - 1 - across_first, colour);
}

}  // namespace ruler
