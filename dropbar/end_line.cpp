/*
 * Blackens the row first and then whitens the pixels beside the ink; the other way round, the fill
 * would wipe the white out.
 */
#include "dropbar/end_line.h"

#include "ruler/scale/scale_colors.h"

namespace dropbar {

using namespace ruler::scale_colors;

void draw_end_line(ruler::Bitmap& picture, int y, int first, int last, int text_first,
                   const std::vector<bool>& ink) {
    const int text_end = text_first + static_cast<int>(ink.size());
    // Columns outside the text count as bare, so a run at either end of `ink` gets its flank too.
    const auto inked = [&](int x) {
        return x >= text_first && x < text_end && ink[static_cast<std::size_t>(x - text_first)];
    };

    picture.fill({first, y, last + 1, y + 1}, black);
    // With `text_first` 21 and ink 1, 1, 0, 1, columns 20, 23 and 25 turn white.
    for (int x = text_first; x < text_end; ++x) {
        if (!inked(x)) continue;
        if (!inked(x - 1)) picture.set_pixel(x - 1, y, white);
        if (!inked(x + 1)) picture.set_pixel(x + 1, y, white);
    }
}

}  // namespace dropbar
