/*
 * Inverts alternate edge pixels in place: the clipped rectangle limits the walk, while the
 * unclipped one decides what is edge and where the dots fall.
 */
#include "ruler/buttons/focus_rect.h"

#include <cstdint>

namespace ruler {

namespace {

// Since 255 - (255 - c) is c, a second pass restores each channel.
Rgb inverted(Rgb c) {
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b)};
}

}  // namespace

void invert_focus_rect(Bitmap& canvas, Rect outline) {
    const Rect visible = outline.intersect(canvas.bounds());
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            const bool on_edge = x == outline.left || x == outline.right - 1 || y == outline.top ||
                                 y == outline.bottom - 1;
            // Counted from the unclipped corner, so clipping does not shift the dots: along the
            // top edge, offsets 0, 2 and 4 are inverted, 1 and 3 are not.
            const bool dotted = (x - outline.left + y - outline.top) % 2 == 0;
            if (on_edge && dotted) canvas.set_pixel(x, y, inverted(canvas.pixel(x, y)));
        }
    }
}

}  // namespace ruler
