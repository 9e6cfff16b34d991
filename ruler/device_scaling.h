// How a face of logical pixels is laid on a buffer of device pixels at a scale
// of n/120, as Wayland states scales: the buffer is the face's size times the
// scale, rounded halfway away from zero, and each device pixel shows the face
// pixel its centre lies in. Nothing is blended, so every device pixel is one of
// the face's colours, and a face pixel becomes a block of device pixels whose
// widths differ by at most one. At a whole scale each block is scale x scale.
#pragma once

#include "ruler/pixels.h"

namespace ruler {

// Scales are 120ths: 120 is 1, 180 is 1.5.
constexpr int scale_denominator = 120;

class DeviceScaling {
public:
    // A scale below one is taken as one: a ruler never drops a face pixel.
    DeviceScaling(Size face, int scale_120ths);

    Size device_size() const { return {columns_.device, rows_.device}; }
    // The face pixel a device pixel shows.
    Point source(Point device) const { return {columns_.source(device.x), rows_.source(device.y)}; }
    // The device pixels showing any pixel of `face_area`: what a changed part
    // of the face damages in the buffer.
    Rect device_area(Rect face_area) const;

private:
    struct Axis {
        int logical = 0;
        int device = 0;
        int source(int device_pixel) const;
        // The first device pixel showing face pixel `logical_pixel` or one after it.
        int first_showing(int logical_pixel) const;
    };
    Axis columns_;
    Axis rows_;
};

}  // namespace ruler
