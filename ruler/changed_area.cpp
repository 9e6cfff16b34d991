#include "ruler/changed_area.h"

#include <algorithm>

namespace ruler {

Rect changed_area(const Bitmap& shown, const Bitmap& next, Rect within) {
    if (shown.size() != next.size()) return next.bounds();
    const Rect scan = within.intersect(next.bounds());
    const auto& before = shown.pixels();
    const auto& after = next.pixels();
    Rect area{scan.right, scan.bottom, scan.left, scan.top};
    for (int y = scan.top; y < scan.bottom; ++y) {
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(next.width());
        const auto begin = before.begin() + row + scan.left;
        const auto end = before.begin() + row + scan.right;
        const auto first = std::mismatch(begin, end, after.begin() + row + scan.left);
        if (first.first == end) continue;
        // The last differing pixel, found from the row's end.
        int last = scan.right - 1;
        while (before[row + last] == after[row + last]) --last;
        area.left = std::min(area.left, scan.left + static_cast<int>(first.first - begin));
        area.right = std::max(area.right, last + 1);
        area.top = std::min(area.top, y);
        area.bottom = y + 1;
    }
    return area.empty() ? Rect{} : area;
}

}  // namespace ruler
