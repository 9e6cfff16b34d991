#include "ruler/buttons/button_painter.h"

#include "ruler/buttons/button_image.h"
#include "ruler/buttons/focus_rect.h"

namespace ruler {

namespace {

constexpr Size image_size{16, 16};
// Relative to the button; the same in every state.
constexpr Rect focus_outline{4, 4, 11, 9};

Rect inset(Rect r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

Rect moved(Rect r, Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

void draw_outline(Bitmap& canvas, Rect r, Rgb colour) {
    canvas.fill({r.left, r.top, r.right, r.top + 1}, colour);
    canvas.fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    canvas.fill({r.left, r.top, r.left + 1, r.bottom}, colour);
    canvas.fill({r.right - 1, r.top, r.right, r.bottom}, colour);
}

// The automatic margin centres the image; where the image is the larger, the
// offsets go negative, and the division must truncate toward zero (as C++
// division does), not round down.
Point image_origin(Rect area, TButtonLayout layout) {
    const int top = area.top + (area.height() - image_size.height + 1) / 2;
    const int margin = (area.width() - image_size.width + 1) / 2;
    const int left = layout == TButtonLayout::blGlyphLeft ? area.left + margin
                                                          : area.right - margin - image_size.width;
    return {left, top};
}

}  // namespace

void paint_tool_button(Bitmap& canvas, Point origin, const Bitmap& glyph_strip,
                       const ButtonLook& look, const SystemColors& colors) {
    const Rect button = Rect::at(origin, tool_button_size);
    Rect area = button;
    if (look.focused) {
        draw_outline(canvas, area, colors.window_frame);
        area = inset(area, 1);
    }
    if (look.pressed) {
        draw_outline(canvas, area, colors.shadow);
        area = inset(area, 1);
    } else {
        // The raised frame is left undrawn: the opaque image below covers all of it.
        area = inset(area, 2);
    }
    if (look.focused) area = inset(button, 1);
    if (look.pressed) area = moved(area, {1, 1});

    canvas.blit(button_image(glyph_strip, look.enabled, colors), image_origin(area, look.layout),
                button);
    if (look.focused) invert_focus_rect(canvas, moved(focus_outline, origin));
}

}  // namespace ruler
