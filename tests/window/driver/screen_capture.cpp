/*
 * Turns X drawables into bitmaps and compares them. The capture functions choose a drawable, an
 * area and a visual, and read_back fetches the image and splits each pixel by that visual's masks.
 * capture reads the root directly, while capture_top_levels builds the same view from the root's
 * children, bottom to top. first_difference puts the first mismatch into words.
 */
#include "tests/window/driver/screen_capture.h"

#include <X11/Xutil.h>

#include <bit>
#include <memory>
#include <string>

namespace window_driver {
namespace {

// An 8-bit channel under `mask`, however the server orders them.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // Moves the channel down to bit 0: mask 0xf800 has 11 zero bits below it, so the pixel is
    // shifted right by 11.
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Scales to 8 bits by shifting: a full 10-bit channel, 1023, becomes 255, while a full 5-bit
    // one, 31, becomes 248.
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

// XDestroyImage is a macro, so it needs a function around it to be a deleter.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

std::string describe(ruler::Rgb c) {
    std::string text = "(";
    text += std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    return text;
}

// What `drawable` holds in `area`, its pixels read through `visual`'s masks.
ruler::Bitmap read_back(const XConnection& x, Drawable drawable, ruler::Rect area,
                        const Visual* visual) {
    // The area is in the drawable's own coordinates, so callers reading a window must first
    // subtract its position on the root.
    const std::unique_ptr<XImage, ImageDeleter> image(
        XGetImage(x.get(), drawable, area.left, area.top, static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap));
    // A failed read gives an empty bitmap, which first_difference reports as a size mismatch.
    if (!image) return {};
    ruler::Bitmap seen(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x_at = 0; x_at < area.width(); ++x_at) {
            const unsigned long pixel = XGetPixel(image.get(), x_at, y);
            seen.set_pixel(x_at, y,
                           {channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                            channel(pixel, visual->blue_mask)});
        }
    }
    return seen;
}

}  // namespace

ruler::Bitmap capture(const XConnection& x, ruler::Rect area) {
    return read_back(x, x.root(), area, DefaultVisual(x.get(), DefaultScreen(x.get())));
}

ruler::Bitmap capture_top_levels(const XConnection& x, ruler::Rect area) {
    // Pixels that no window covers keep the value a new Bitmap starts with.
    ruler::Bitmap seen(area.width(), area.height());
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x.get(), x.root(), &root, &parent, &children, &count)) return seen;
    // Bottom first: a higher window's part is read over a lower one's.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // Windows that are gone, unmapped or input-only have no picture to read.
        if (!XGetWindowAttributes(x.get(), children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.c_class != InputOutput) {
            continue;
        }
        // X reports the outer corner of the border, but drawing coordinates start inside it: x 100
        // with a border of 2 puts the content at 102.
        const ruler::Rect window = ruler::Rect::at(
            {attributes.x + attributes.border_width, attributes.y + attributes.border_width},
            {attributes.width, attributes.height});
        const ruler::Rect part = window.intersect(area);
        if (part.empty()) continue;
        // `part` is in root coordinates and is read in the window's own: for a window at left 100
        // and an area at left 150, reading starts at 50. The blit below then places it at 0,
        // relative to the area.
        const ruler::Bitmap shown = read_back(x, children[i],
                                              {part.left - window.left, part.top - window.top,
                                               part.right - window.left, part.bottom - window.top},
                                              attributes.visual);
        seen.blit(shown, {part.left - area.left, part.top - area.top}, seen.bounds());
    }
    // Xlib allocates the list of children and leaves freeing it to the caller.
    if (children) XFree(children);
    return seen;
}

ruler::Bitmap capture_window(const XConnection& x, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x.get(), window, &attributes)) return {};
    // The window's origin lies inside its border, so {0, 0} with its width and height covers the
    // content alone.
    return read_back(x, window, {0, 0, attributes.width, attributes.height}, attributes.visual);
}

ChannelBits channel_bits(const XConnection& x, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x.get(), window, &attributes)) return {};
    const Visual* visual = attributes.visual;
    // Counting mask bits gives the depth of each channel: a 16-bit visual with masks 0xf800,
    // 0x07e0 and 0x001f yields 5, 6 and 5.
    return {std::popcount(visual->red_mask), std::popcount(visual->green_mask),
            std::popcount(visual->blue_mask)};
}

std::string first_difference(const ruler::Bitmap& seen, const ruler::Bitmap& expected) {
    // Sizes are compared first, so the loops below read only pixels that both pictures have.
    if (seen.size() != expected.size()) {
        return "size " + std::to_string(seen.width()) + "x" + std::to_string(seen.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    }
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                       describe(seen.pixel(x, y)) + ", expected " + describe(expected.pixel(x, y));
            }
        }
    }
    return "same";
}

}  // namespace window_driver
