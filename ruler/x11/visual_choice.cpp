#include "ruler/x11/visual_choice.h"

#include <bit>
#include <span>
#include <stdexcept>

namespace ruler::x11 {
namespace {

// Visuals with alpha or padding bits are left out: a compositor would read
// those bits, and the rulers write none of them.
bool usable(const VisualOffer& offer) {
    if (offer.visual_class != TrueColor && offer.visual_class != DirectColor) return false;
    const ChannelMasks& m = offer.masks;
    if (m.red == 0 || m.green == 0 || m.blue == 0) return false;
    if ((m.red & m.green) || (m.red & m.blue) || (m.green & m.blue)) return false;
    return std::popcount(m.red | m.green | m.blue) == offer.depth;
}

// Higher is better: TrueColor needs no colour map of its own.
int rank(const VisualOffer& offer) {
    return (offer.visual_class == TrueColor ? 1000 : 0) + offer.depth;
}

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

// Read from the screen's own list: XGetVisualInfo matches every visual
// against every other, a large share of a ruler's start.
TrueColorVisual best_listed_visual(Display* display, int screen) {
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
    return visuals[*chosen];
}

}  // namespace

std::optional<std::size_t> choose_visual(const std::vector<VisualOffer>& offers) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (!usable(offers[i])) continue;
        if (offers[i].is_default) return i;
        if (!best || rank(offers[i]) > rank(offers[*best])) best = i;
    }
    return best;
}

ChannelMasks channel_masks(const Visual* visual) {
    return {static_cast<std::uint32_t>(visual->red_mask),
            static_cast<std::uint32_t>(visual->green_mask),
            static_cast<std::uint32_t>(visual->blue_mask)};
}

TrueColorVisual find_true_color_visual(Display* display) {
    const int screen = DefaultScreen(display);
    // The default is taken whenever it will do, and a server may list
    // hundreds of visuals besides: it is weighed alone first.
    TrueColorVisual found{DefaultVisual(display, screen), DefaultDepth(display, screen), None};
    if (!choose_visual({{found.visual->c_class, found.depth, channel_masks(found.visual), true}})) {
        found = best_listed_visual(display, screen);
    }
    found.colormap = DefaultColormap(display, screen);
    if (found.visual->c_class == DirectColor) {
        found.colormap = ramp_colormap(display, found.visual);
    } else if (found.visual != DefaultVisual(display, screen)) {
        found.colormap =
            XCreateColormap(display, RootWindow(display, screen), found.visual, AllocNone);
    }
    return found;
}

}  // namespace ruler::x11
