/*
 * Turns letter grids into 32 x 16 bitmaps, drawing the normal cell at column 0 and the disabled
 * one at column 16, where button_image() expects them.
 */
#include "ruler/buttons/glyph_strips.h"

namespace ruler {

namespace {

Bitmap strip_from(const StripArt& art) {
    Bitmap strip(32, 16);
    draw_letters(strip, {0, 0}, art.normal, glyph_palette);
    draw_letters(strip, {16, 0}, art.disabled, glyph_palette);
    return strip;
}

}  // namespace

std::array<Bitmap, 9> glyph_strips(const ProgramGlyphArt& own) {
    // The order is the button order, BitBtn1 first. Two pointers lead into `own`, which therefore
    // has to last until the strips are drawn below.
    const std::array<const StripArt*, 9> art{
        &nudge_left_art, &nudge_right_art, &nudge_up_art, &nudge_down_art,   &own.sibling,
        &quit_art,       &stay_on_top_art, &own.length,   &scale_switch_art,
    };
    std::array<Bitmap, 9> strips;
    for (std::size_t i = 0; i < art.size(); ++i) strips[i] = strip_from(*art[i]);
    return strips;
}

}  // namespace ruler
