#include "ruler/x11/face_painter.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "ruler/x11/visual_choice.h"

namespace ruler::x11 {
namespace {

// A DirectColor visual shows what its colour map says: an even ramp per
// channel makes a pixel value mean what it does under TrueColor.
Colormap ramp_colormap(Display* display, Visual* visual) {
    const Colormap colormap =
        XCreateColormap(display, DefaultRootWindow(display), visual, AllocAll);
    std::vector<XColor> cells(static_cast<std::size_t>(visual->map_entries));
    const auto ramp = [&](unsigned long mask, unsigned short XColor::*intensity, char flag) {
        const unsigned long top = mask >> std::countr_zero(mask);
        for (unsigned long level = 0; level <= top && level < cells.size(); ++level) {
            XColor& cell = cells[level];
            cell.pixel |= level << std::countr_zero(mask);
            cell.*intensity = static_cast<unsigned short>(level * 65535 / top);
            cell.flags = static_cast<char>(cell.flags | flag);
        }
    };
    ramp(visual->red_mask, &XColor::red, DoRed);
    ramp(visual->green_mask, &XColor::green, DoGreen);
    ramp(visual->blue_mask, &XColor::blue, DoBlue);
    XStoreColors(display, colormap, cells.data(), static_cast<int>(cells.size()));
    return colormap;
}

}  // namespace

ChannelMasks channel_masks(const Visual* visual) {
    return {static_cast<std::uint32_t>(visual->red_mask),
            static_cast<std::uint32_t>(visual->green_mask),
            static_cast<std::uint32_t>(visual->blue_mask)};
}

// Read from the screen's own list: XGetVisualInfo matches every visual
// against every other and costs a ruler's start a sixth of its instructions.
TrueColorVisual find_true_color_visual(Display* display) {
    const int screen = DefaultScreen(display);
    const Screen* described = ScreenOfDisplay(display, screen);
    std::vector<TrueColorVisual> visuals;
    std::vector<VisualOffer> offers;
    for (const Depth& depth : std::span(described->depths, described->ndepths)) {
        for (Visual& visual : std::span(depth.visuals, depth.nvisuals)) {
            visuals.push_back({&visual, depth.depth, None});
            offers.push_back({visual.c_class, depth.depth, channel_masks(&visual),
                              &visual == DefaultVisual(display, screen)});
        }
    }
    const auto chosen = choose_visual(offers);
    if (!chosen) throw std::runtime_error("the X screen offers no TrueColor or DirectColor visual");
    TrueColorVisual found = visuals[*chosen];
    found.colormap = DefaultColormap(display, screen);
    if (found.visual->c_class == DirectColor) {
        found.colormap = ramp_colormap(display, found.visual);
    } else if (found.visual != DefaultVisual(display, screen)) {
        found.colormap =
            XCreateColormap(display, RootWindow(display, screen), found.visual, AllocNone);
    }
    return found;
}

FacePainter::FacePainter(Display* display, const TrueColorVisual& visual, Window window)
    : display_(display),
      visual_(visual.visual),
      depth_(visual.depth),
      window_(window),
      gc_(XCreateGC(display, window, 0, nullptr)),
      pixel_values_(channel_masks(visual.visual)) {}

FacePainter::~FacePainter() { XFreeGC(display_, gc_); }

// Only the area is converted.
void FacePainter::put(const Bitmap& face, Rect area) {
    pixels_.resize(static_cast<std::size_t>(area.width()) *
                   static_cast<std::size_t>(area.height()));
    auto out = pixels_.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = face.pixels().begin() + static_cast<std::ptrdiff_t>(y) * face.width();
        out = std::transform(row + area.left, row + area.right, out, std::cref(pixel_values_));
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
