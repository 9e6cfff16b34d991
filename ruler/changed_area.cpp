#include "ruler/changed_area.h"

#include <algorithm>

namespace ruler {
namespace {

// The smallest rectangle holding every pixel of `scan` that differs; `scan`
// lies inside both bitmaps, `shown` holding its pixels from `shown_at` on.
Rect differing(const Bitmap& shown, Point shown_at, const Bitmap& next, Rect scan) {
    const auto& before = shown.pixels();
    const auto& after = next.pixels();
    Rect area{scan.right, scan.bottom, scan.left, scan.top};
    for (int y = scan.top; y < scan.bottom; ++y) {
        // Each row's start, so that `x` indexes both.
        const auto old_row =
            static_cast<std::ptrdiff_t>(y - shown_at.y) * shown.width() - shown_at.x;
        const auto new_row = static_cast<std::ptrdiff_t>(y) * next.width();
        const auto begin = before.begin() + old_row + scan.left;
        const auto end = before.begin() + old_row + scan.right;
        const auto first = std::mismatch(begin, end, after.begin() + new_row + scan.left);
        if (first.first == end) continue;
        // The last differing pixel, found from the row's end.
        int last = scan.right - 1;
        while (before[static_cast<std::size_t>(old_row + last)] ==
               after[static_cast<std::size_t>(new_row + last)]) {
            --last;
        }
        area.left = std::min(area.left, scan.left + static_cast<int>(first.first - begin));
        area.right = std::max(area.right, last + 1);
        area.top = std::min(area.top, y);
        area.bottom = y + 1;
    }
    return area.empty() ? Rect{} : area;
}

}  // namespace

std::vector<Rect> changed_areas(const Bitmap& shown, const Bitmap& next, Rect within) {
    const Rect scan = within.intersect(next.bounds());
    const Rect kept = shown.bounds().intersect(next.bounds());
    // Beyond what was shown, to the right and below, all is new.
    const Rect right_of_kept{kept.right, 0, next.width(), next.height()};
    const Rect below_kept{0, kept.bottom, kept.right, next.height()};
    std::vector<Rect> parts;
    for (const Rect part : {differing(shown, {}, next, scan.intersect(kept)),
                            scan.intersect(right_of_kept), scan.intersect(below_kept)}) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

Rect changed_in_place(const Bitmap& before, const Bitmap& now, Rect area) {
    return differing(before, {area.left, area.top}, now, area.intersect(now.bounds()));
}

}  // namespace ruler
