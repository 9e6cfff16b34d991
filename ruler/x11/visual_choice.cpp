#include "ruler/x11/visual_choice.h"

#include <X11/X.h>

#include <bit>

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

}  // namespace ruler::x11
