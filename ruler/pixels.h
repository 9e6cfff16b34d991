// Integer geometry and a plain true-colour bitmap: the one surface every
// picture, glyph and composed window face is drawn into.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace ruler {

// Laid out as the 32-bit word 0x00RRGGBB, which X servers, Wayland's shared
// memory and Windows' device-independent bitmaps all take as it stands: a
// face goes to the screen without being converted.
struct Rgb {
    constexpr Rgb() = default;
    constexpr Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : b(blue), g(green), r(red) {}

    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t unused = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};
static_assert(std::endian::native == std::endian::little,
              "a colour's bytes are laid out for a little-endian word");

constexpr std::uint32_t pixel_word(Rgb colour) { return std::bit_cast<std::uint32_t>(colour); }

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// Right and bottom edges are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect at(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    Rect intersect(Rect other) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect unite(Rect other) const;
    friend constexpr bool operator==(Rect, Rect) = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgb fill = {});
    // Drawn in place in `memory`, which holds `size` pixels row by row and
    // outlives the bitmap: a buffer the screen reads the face from.
    Bitmap(Size size, std::span<Rgb> memory);
    // A copy holds its pixels in memory of its own.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    ~Bitmap() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Reading outside the bitmap is a programming error and throws.
    Rgb pixel(int x, int y) const;
    // Drawing is clipped like a canvas: pixels outside the bitmap, or outside
    // the area drawing is limited to, are dropped.
    void set_pixel(int x, int y, Rgb colour);
    void fill(Rect area, Rgb colour);
    // Draws `source` with its top-left pixel at `at`, only inside `clip`.
    void blit(const Bitmap& source, Point at, Rect clip);
    // Every pixel of one colour becomes another, within the drawing limit.
    void replace(Rgb from, Rgb to);

    // Until lifted, drawing stays inside `area` too: a window repaints part of
    // its face in place, and a control drawn whole must leave the rest as shown.
    void limit_drawing(Rect area) { drawable_ = area.intersect(bounds()); }
    void lift_drawing_limit() { drawable_ = bounds(); }
    Rect drawing_limit() const { return drawable_; }

    // Until moved back, drawing counts its coordinates from `origin`, while
    // reading and the drawing limit keep the bitmap's own: a picture draws
    // itself in its own coordinates wherever it stands on a face.
    void set_origin(Point origin) { origin_ = origin; }

    std::span<const Rgb> pixels() const { return pixels_; }
    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ &&
               std::ranges::equal(a.pixels_, b.pixels_);
    }

private:
    // From drawing coordinates to the bitmap's own.
    Rect shifted(Rect area) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> own_;
    std::span<Rgb> pixels_;
    Rect drawable_;
    Point origin_;
};

}  // namespace ruler
