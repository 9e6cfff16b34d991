// A program's layout table: one row per (PixelScale, Expanded) state.
#pragma once

#include <array>

#include "ruler/pixels.h"

namespace ruler {

struct ImagePlacement {
    bool shown = false;
    Point at;  // meaningless while hidden
};

struct LayoutRow {
    Size window;
    std::array<ImagePlacement, 4> images;  // Image1 to Image4
    std::array<Point, 9> buttons;          // BitBtn1 to BitBtn9
};

// Rows in the order (0, 0), (0, 1), (1, 0), (1, 1).
using LayoutTable = std::array<LayoutRow, 4>;

constexpr const LayoutRow& layout_row(const LayoutTable& table, int PixelScale, int Expanded) {
    return table[static_cast<std::size_t>(PixelScale * 2 + Expanded)];
}

}  // namespace ruler
