#include "ruler/device_scaling.h"

#include <algorithm>
#include <cstdint>

namespace ruler {
namespace {

int device_length(int logical, int scale_120ths) {
    const std::int64_t product = std::int64_t{logical} * scale_120ths;
    return static_cast<int>((product + scale_denominator / 2) / scale_denominator);
}

}  // namespace

DeviceScaling::DeviceScaling(Size face, int scale_120ths) {
    const int scale = std::max(scale_120ths, scale_denominator);
    columns_ = {face.width, device_length(face.width, scale)};
    rows_ = {face.height, device_length(face.height, scale)};
}

// The centre of device pixel d lies at (d + 1/2) * logical / device in face
// pixels, kept in integers: the compositor stretches the buffer over exactly
// the face's logical size.
int DeviceScaling::Axis::source(int device_pixel) const {
    return static_cast<int>((std::int64_t{2} * device_pixel + 1) * logical /
                            (std::int64_t{2} * device));
}

// The least d whose centre lies at or past x: (2d + 1) * logical >= 2x * device.
int DeviceScaling::Axis::first_showing(int logical_pixel) const {
    if (logical_pixel <= 0) return 0;
    if (logical_pixel >= logical) return device;
    const std::int64_t twice = std::int64_t{2} * logical_pixel * device - logical;
    const std::int64_t over = std::int64_t{2} * logical;
    return static_cast<int>((twice + over - 1) / over);
}

Rect DeviceScaling::device_area(Rect face_area) const {
    const Rect area = face_area.intersect({0, 0, columns_.logical, rows_.logical});
    if (area.empty()) return {};
    return {columns_.first_showing(area.left), rows_.first_showing(area.top),
            columns_.first_showing(area.right), rows_.first_showing(area.bottom)};
}

}  // namespace ruler
