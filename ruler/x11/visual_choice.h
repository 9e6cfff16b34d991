// Which of a screen's visuals the rulers draw on: any TrueColor or DirectColor
// visual whose channels fill its depth, so every pixel value is a colour.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "ruler/channel_masks.h"

namespace ruler::x11 {

struct VisualOffer {
    int visual_class = 0;  // TrueColor, DirectColor, PseudoColor ...
    int depth = 0;
    ChannelMasks masks;
    bool is_default = false;
};

// The screen's default visual when it will do, since the screen shows it as
// it is; else the deepest TrueColor, else the deepest DirectColor. Nothing
// when the screen has no such visual.
std::optional<std::size_t> choose_visual(const std::vector<VisualOffer>& offers);

// A TrueColor or DirectColor visual of any depth with its colour map: the
// kinds whose pixel values are colours.
struct TrueColorVisual {
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = None;
};
// Throws when the screen has none.
TrueColorVisual find_true_color_visual(Display* display);

ChannelMasks channel_masks(const Visual* visual);

}  // namespace ruler::x11
