#include "ruler/changed_area.h"

#include <algorithm>

namespace ruler {

Rect changed_area(const Bitmap& shown, const Bitmap& next) {
    if (shown.size() != next.size()) return next.bounds();
    const int width = next.width();
    const auto& before = shown.pixels();
    const auto& after = next.pixels();
    Rect area{width, next.height(), 0, 0};
    for (int y = 0; y < next.height(); ++y) {
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const auto first =
            std::mismatch(before.begin() + row, before.begin() + row + width, after.begin() + row);
        if (first.first == before.begin() + row + width) continue;
        // The last differing pixel, found from the row's end.
        int last = width - 1;
        while (before[row + last] == after[row + last]) --last;
        area.left = std::min(area.left, static_cast<int>(first.first - (before.begin() + row)));
        area.right = std::max(area.right, last + 1);
        area.top = std::min(area.top, y);
        area.bottom = y + 1;
    }
    return area.empty() ? Rect{} : area;
}

}  // namespace ruler
