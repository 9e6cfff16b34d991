// The 16 x 16 picture a tool button shows in its state, cut from its glyph strip.
#pragma once

#include "ruler/pixels.h"
#include "ruler/system_colors.h"

namespace ruler {

// The normal cell when enabled, else the disabled cell with the platform's
// colour substitutions; transparent pixels come back in the face colour, as
// the button draws them.
Bitmap button_image(const Bitmap& glyph_strip, bool enabled, const SystemColors& colors);

}  // namespace ruler
