#include "ruler/x11/face_painter.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace ruler::x11 {
namespace {

// Each pixel but a row's last is read as four bytes, the next pixel's first
// among them, which is why the last is read on its own.
std::vector<std::uint32_t>::iterator convert_usual(const Rgb* from, int count,
                                                   std::vector<std::uint32_t>::iterator out) {
    static_assert(sizeof(Rgb) == 3);
    const auto* bytes = reinterpret_cast<const unsigned char*>(from);
    for (int i = 0; i + 1 < count; ++i) {
        std::uint32_t four;
        std::memcpy(&four, bytes + 3 * i, sizeof four);
        // Read r g b next from the low byte up, or from the high one.
        if constexpr (std::endian::native == std::endian::little) four = __builtin_bswap32(four);
        *out++ = four >> 8;
    }
    if (count > 0) {
        const Rgb last = from[count - 1];
        *out++ = std::uint32_t{last.r} << 16 | std::uint32_t{last.g} << 8 | last.b;
    }
    return out;
}

}  // namespace

FacePainter::FacePainter(Display* display, const TrueColorVisual& visual, Window window)
    : display_(display),
      visual_(visual.visual),
      depth_(visual.depth),
      window_(window),
      gc_(XCreateGC(display, window, 0, nullptr)),
      pixel_values_(channel_masks(visual.visual)),
      usual_layout_(visual.visual->red_mask == 0xff0000 && visual.visual->green_mask == 0xff00 &&
                    visual.visual->blue_mask == 0xff) {}

FacePainter::~FacePainter() { XFreeGC(display_, gc_); }

// Only the area is converted.
void FacePainter::put(const Bitmap& face, Rect area) {
    pixels_.resize(static_cast<std::size_t>(area.width()) *
                   static_cast<std::size_t>(area.height()));
    auto out = pixels_.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = face.pixels().begin() + static_cast<std::ptrdiff_t>(y) * face.width();
        if (usual_layout_) {
            out = convert_usual(&*(row + area.left), area.width(), out);
        } else {
            out = std::transform(row + area.left, row + area.right, out, std::cref(pixel_values_));
        }
    }

    XImage image{};
    image.width = area.width();
    image.height = area.height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(pixels_.data());
    image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bits_per_pixel = 32;
    image.bytes_per_line = area.width() * 4;
    image.red_mask = visual_->red_mask;
    image.green_mask = visual_->green_mask;
    image.blue_mask = visual_->blue_mask;
    if (!XInitImage(&image)) throw std::runtime_error("cannot describe the face as an X image");
    XPutImage(display_, window_, gc_, &image, 0, 0, area.left, area.top,
              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()));
}

}  // namespace ruler::x11
