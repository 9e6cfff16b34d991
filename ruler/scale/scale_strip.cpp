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
    for (int across = across_first; across <= across_last; ++across) {
        if (direction_ == ScaleDirection::horizontal) {
            picture_.set_pixel(along, across, colour);
        } else {
            picture_.set_pixel(across, along, colour);
        }
    }
}

void ScaleStrip::paint_mirrored(int position, int across_first, int across_last, Rgb colour) {
    paint(position, across_first, across_last, colour);
    paint(position, breadth() - 1 - across_last, breadth() - 1 - across_first, colour);
}

}  // namespace ruler
