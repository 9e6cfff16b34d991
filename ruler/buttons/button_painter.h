// Draws a tool button: a 15 x 13 face showing one 16 x 16 cell of its glyph strip.
#pragma once

#include "ruler/pixels.h"
#include "ruler/system_colors.h"

namespace ruler {

enum class TButtonLayout { blGlyphLeft = 0, blGlyphRight = 1 };

inline constexpr Size tool_button_size{15, 13};

struct ButtonLook {
    bool enabled = true;
    bool pressed = false;
    bool focused = false;
    TButtonLayout layout = TButtonLayout::blGlyphLeft;
};

// Paints the whole button rectangle at `origin` of `canvas`, clipped to it.
// `glyph_strip` is 32 x 16: the normal cell, then the disabled cell.
void paint_tool_button(Bitmap& canvas, Point origin, const Bitmap& glyph_strip,
                       const ButtonLook& look, const SystemColors& colors);

}  // namespace ruler
