#include "ruler/x11/face_painter.h"

#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>

namespace ruler::x11 {
namespace {

bool eight_bit_channel(unsigned long mask) { return std::popcount(mask) == 8; }

int shift_of(unsigned long mask) { return std::countr_zero(mask); }

}  // namespace

TrueColorVisual find_true_color_visual(Display* display) {
    const int screen = DefaultScreen(display);
    XVisualInfo info{};
    if (!XMatchVisualInfo(display, screen, 24, TrueColor, &info) ||
        !eight_bit_channel(info.red_mask) || !eight_bit_channel(info.green_mask) ||
        !eight_bit_channel(info.blue_mask)) {
        throw std::runtime_error("the X screen offers no 24-bit TrueColor visual");
    }
    const Colormap colormap =
        info.visual == DefaultVisual(display, screen)
            ? DefaultColormap(display, screen)
            : XCreateColormap(display, RootWindow(display, screen), info.visual, AllocNone);
    return {info.visual, info.depth, colormap};
}

FacePainter::FacePainter(Display* display, const TrueColorVisual& visual, Window window)
    : display_(display),
      visual_(visual.visual),
      depth_(visual.depth),
      window_(window),
      gc_(XCreateGC(display, window, 0, nullptr)),
      red_shift_(shift_of(visual.visual->red_mask)),
      green_shift_(shift_of(visual.visual->green_mask)),
      blue_shift_(shift_of(visual.visual->blue_mask)) {}

FacePainter::~FacePainter() { XFreeGC(display_, gc_); }

std::uint32_t FacePainter::pixel_of(Rgb colour) const {
    return static_cast<std::uint32_t>(colour.r) << red_shift_ |
           static_cast<std::uint32_t>(colour.g) << green_shift_ |
           static_cast<std::uint32_t>(colour.b) << blue_shift_;
}

void FacePainter::put(const Bitmap& face, Rect area) {
    pixels_.clear();
    pixels_.reserve(face.pixels().size());
    for (const Rgb colour : face.pixels()) pixels_.push_back(pixel_of(colour));

    XImage image{};
    image.width = face.width();
    image.height = face.height();
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(pixels_.data());
    image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bits_per_pixel = 32;
    image.bytes_per_line = face.width() * 4;
    image.red_mask = visual_->red_mask;
    image.green_mask = visual_->green_mask;
    image.blue_mask = visual_->blue_mask;
    if (!XInitImage(&image)) throw std::runtime_error("cannot describe the face as an X image");
    XPutImage(display_, window_, gc_, &image, area.left, area.top, area.left, area.top,
              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()));
}

}  // namespace ruler::x11
