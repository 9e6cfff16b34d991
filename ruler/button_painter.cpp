/*
 * Fills a tool button's rectangle, its top-left corner at `origin`, with the system's face colour.
 */
#include "ruler/button_painter.h"

namespace ruler {

void paint_tool_button(Bitmap& canvas, Point origin, const Bitmap&, const ButtonLook&,
                       const SystemColors& colors) {
    canvas.fill(Rect::at(origin, tool_button_size), colors.face);
}

}  // namespace ruler
