/*
 * Paints the marks of the pixel scales as runs mirrored on both long edges; the longer marks are
 * stacked from adjoining runs that change colour on the way in from the edge.
 */
#include "ruler/scale/pixel_marks.h"

#include "ruler/scale/scale_colors.h"

namespace ruler {

using namespace scale_colors;

void draw_two_pixel_tick(ScaleStrip& strip, int position, Rgb colour) {
    // Starts at 1, so the edge pixel itself keeps what it showed.
    strip.paint_mirrored(position, 1, 3, colour);
}

void draw_ten_pixel_mark(ScaleStrip& strip, int position) {
    strip.paint_mirrored(position, 0, 0, black);
    strip.paint_mirrored(position, 1, 1, grey);
    strip.paint_mirrored(position, 2, 8, red);
}

void draw_long_mark(ScaleStrip& strip, int position, int body_last) {
    strip.paint_mirrored(position, 0, 0, black);
    strip.paint_mirrored(position, 1, 1, grey);
    strip.paint_mirrored(position, 2, body_last, black);
}

}  // namespace ruler
