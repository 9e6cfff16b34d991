/*
 * Cuts one cell out of a two-cell strip and swaps its key colours for system colours, with the
 * bottom-left pixel naming the colour that counts as transparent.
 */
#include "ruler/buttons/button_image.h"

namespace ruler {

namespace {

constexpr int cells_per_strip = 2;
constexpr Rgb pure_white{255, 255, 255};
constexpr Rgb pure_grey{128, 128, 128};

Bitmap cell_of(const Bitmap& strip, int index) {
    const int width = strip.width() / cells_per_strip;
    Bitmap cell(width, strip.height());
    // Shifting the strip left brings the wanted cell to column 0: by 16 for index 1 of a 32-wide
    // strip.
    cell.blit(strip, {-index * width, 0}, cell.bounds());
    return cell;
}

Rgb bottom_left(const Bitmap& picture) { return picture.pixel(0, picture.height() - 1); }

}  // namespace

Bitmap button_image(const Bitmap& glyph_strip, bool enabled, const SystemColors& colors) {
    Bitmap image = cell_of(glyph_strip, enabled ? 0 : 1);
    if (!enabled) {
        // One after the other: a pixel may be caught by a later substitution.
        image.replace(pure_white, colors.highlight);
        image.replace(pure_grey, colors.shadow);
        // The strip's corner is the normal cell's, so the disabled cell loses that background
        // colour even if its own corner differs.
        image.replace(bottom_left(glyph_strip), colors.face);
    }
    // Read after the substitutions above, so a corner that already has the face colour changes
    // nothing.
    image.replace(bottom_left(image), colors.face);
    return image;
}

}  // namespace ruler
