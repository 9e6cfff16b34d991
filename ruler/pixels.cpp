/*
 * Implements rectangle arithmetic and the clipped drawing operations of a bitmap whose pixels lie
 * either in its own vector or in memory lent to it. All access goes through the span pixels_, so
 * drawing does not care which of the two it is. Drawing calls first add origin_ to their
 * coordinates and then clip to drawable_, which always lies within the bitmap; that one clip
 * therefore also keeps writes inside the memory. Reading a pixel and replacing a colour use the
 * bitmap's own coordinates and ignore origin_. Rows follow each other without padding, so pixel
 * (x, y) is at y * width_ + x.
 */
#include "ruler/pixels.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ruler {

// Takes the inner one of each pair of edges. Rectangles that do not meet come out inverted: {0, 0,
// 10, 10} and {20, 5, 30, 15} give {20, 5, 10, 10}, with a width of -10.
Rect Rect::intersect(Rect other) const {
    Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
           std::min(bottom, other.bottom)};
    // Every empty result becomes all zeros, so callers never see a negative width or height.
    // Bitmap::blit depends on this: an area empty in x alone would otherwise still have rows to
    // copy.
    if (r.empty()) return {};
    return r;
}

// Empty rectangles are sorted out first because their edges would still count: {5, 5, 9, 9} with a
// default {0, 0, 0, 0} would grow to {0, 0, 9, 9}. When both are empty, this one is returned with
// its edges as they are.
Rect Rect::unite(Rect other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// The members are initialised in the order the class declares them, and this relies on it: own_
// needs the sizes, pixels_ must view own_ once it is allocated, and bounds() reads width_ and
// height_. Negative sizes count as 0. The sizes are widened before they are multiplied, so a large
// bitmap does not overflow int.
Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      own_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      pixels_(own_),
      drawable_(bounds()) {
    // The vector has already set its pixels to the default colour, so filling is needed for other
    // colours alone.
    if (fill != Rgb{}) std::ranges::fill(pixels_, fill);
}

Bitmap::Bitmap(Size size, std::span<Rgb> memory)
    : width_(std::max(size.width, 0)),
      height_(std::max(size.height, 0)),
      pixels_(memory),
      drawable_(bounds()) {
    // The size is checked before first(), whose behaviour is undefined for a count beyond the
    // span. Trimming matters because copying and comparing go through all of pixels_: a 10 x 4
    // bitmap in memory for 64 pixels must view just 40.
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (memory.size() < count) throw std::invalid_argument("a bitmap's memory is too small");
    pixels_ = memory.first(count);
}

// Copies from the other's pixels_ and not its own_, which is empty when that bitmap draws in lent
// memory. The drawing limit and the origin come along.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      own_(other.pixels_.begin(), other.pixels_.end()),
      pixels_(own_),
      drawable_(other.drawable_),
      origin_(other.origin_) {}

// Builds the copy first and then moves it in, so a failed allocation leaves this bitmap as it was.
// A bitmap that drew in lent memory lets go of it here and does not write the new pixels there.
// Moving the vector keeps its buffer, so the span still points at the right pixels.
Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) *this = Bitmap(other);
    return *this;
}

// Takes the bitmap's own coordinates, whatever origin or drawing limit is set.
Rgb Bitmap::pixel(int x, int y) const {
    if (!bounds().contains({x, y})) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside a " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " bitmap");
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

// One test against drawable_ is enough, as limit_drawing never lets it reach beyond the bitmap.
void Bitmap::set_pixel(int x, int y, Rgb colour) {
    x += origin_.x;
    y += origin_.y;
    if (!drawable_.contains({x, y})) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = colour;
}

void Bitmap::fill(Rect area, Rgb colour) {
    // With the origin at (100, 20), an area {0, 0, 5, 5} becomes {100, 20, 105, 25} before it is
    // clipped.
    const Rect r = shifted(area).intersect(drawable_);
    if (r.empty()) return;
    const int width = r.width();
    Rgb* const first = pixels_.data() + static_cast<std::ptrdiff_t>(r.top) * width_ + r.left;
    // A scale's ticks are thousands of narrow areas, for which a call costs
    // more than the pixels.
    constexpr int wide = 16;
    if (width < wide) {
        for (Rgb* row = first; row < first + r.height() * width_; row += width_) {
            for (int x = 0; x < width; ++x) row[x] = colour;
        }
        return;
    }
    // A wide area's rows are copies of its first: memcpy outpaces a loop
    // over pixels several times, and a face's background is most of a
    // start's drawing.
    std::fill_n(first, width, colour);
    // Starts at the second row, the first being the pattern; for an area one row high the loop
    // does not run.
    for (Rgb* row = first + width_; row < first + r.height() * width_; row += width_) {
        std::copy_n(first, width, row);
    }
}

// Here `at` and `clip` are both drawing coordinates and move with the origin. The source's own
// origin and drawing limit play no part: its pixels are taken by their place in memory.
void Bitmap::blit(const Bitmap& source, Point at, Rect clip) {
    const Point origin{at.x + origin_.x, at.y + origin_.y};
    const Rect r = shifted(clip).intersect(drawable_).intersect(Rect::at(origin, source.size()));
    for (int y = r.top; y < r.bottom; ++y) {
        // Skips the part of the source that was clipped away. A source 10 wide drawn at x = -3 has
        // r.left = 0 and origin.x = -3, so copying starts at its column 3 and takes 7 pixels.
        const auto from = source.pixels_.begin() +
                          static_cast<std::ptrdiff_t>(y - origin.y) * source.width_ +
                          (r.left - origin.x);
        std::copy(from, from + r.width(),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + r.left);
    }
}

// Moves without clipping; callers intersect the result with drawable_ before they touch memory.
Rect Bitmap::shifted(Rect area) const {
    return {area.left + origin_.x, area.top + origin_.y, area.right + origin_.x,
            area.bottom + origin_.y};
}

// The origin is left out on purpose of the sums here, because drawable_ is already in the bitmap's
// own coordinates.
void Bitmap::replace(Rgb from, Rgb to) {
    for (int y = drawable_.top; y < drawable_.bottom; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::replace(row + drawable_.left, row + drawable_.right, from, to);
    }
}

}  // namespace ruler
