/*
 * Draws the ticks of the numbered scale from fixed shapes: a shape holds a colour and a run across
 * the strip, while the functions choose the positions along it. Ticks go through paint_mirrored,
 * so both long edges carry the same pattern. The integer division in unit_tick spreads the uneven
 * unit lengths: units 0 to 3 start at 0, 82, 165 and 248.
 */
#include "ruler/scale/numbered_ticks.h"

#include <array>

#include "ruler/scale/scale_colors.h"

namespace ruler {

namespace {

using namespace scale_colors;

// Where a tick lies across the strip, counted from the near edge; its twin
// hangs from the far edge.
struct TickShape {
    Rgb colour;
    int first;
    // Inclusive: a run from 0 to 10 covers 11 pixels.
    int last;
};

constexpr TickShape unit_shape{black, 0, 10};
constexpr TickShape half_shape{black, 0, 9};
constexpr TickShape quarter_shape{black, 0, 6};
constexpr TickShape eighth_shape{red, 1, 5};
constexpr TickShape sixteenth_shape{grey, 1, 4};
constexpr TickShape flank_dot_shape{grey, 2, 2};
constexpr TickShape fine_dash_shape{black, 11, 16};

struct InnerTick {
    int distance;  // from the nearer unit tick
    TickShape shape;
};

constexpr std::array<InnerTick, 7> inner_ticks{{
    {5, sixteenth_shape},
    {10, eighth_shape},
    {15, sixteenth_shape},
    {21, quarter_shape},
    {26, sixteenth_shape},
    {31, eighth_shape},
    {36, sixteenth_shape},
}};

void draw(ScaleStrip& strip, int position, const TickShape& shape) {
    strip.paint_mirrored(position, shape.first, shape.last, shape.colour);
}

}  // namespace

void draw_fine_band(ScaleStrip& strip) {
    for (int position = strip.first(); position <= strip.last(); ++position) {
        // Parity is taken from the scale position, not the canvas pixel, so the comb stays in step
        // on a strip that starts at an odd position.
        if (position % 2 == 0) draw(strip, position, fine_dash_shape);
    }
}

void draw_unit_tick(ScaleStrip& strip, int k) {
    const int position = unit_tick(k);
    draw(strip, position, unit_shape);
    draw(strip, position - 1, flank_dot_shape);
    draw(strip, position + 1, flank_dot_shape);
}

void draw_inner_ticks(ScaleStrip& strip, int k) {
    for (const InnerTick& tick : inner_ticks) {
        draw(strip, unit_tick(k) + tick.distance, tick.shape);
        // Counted back from the next unit tick: distance 36 gives 36 and 46 in unit 0, which ends
        // at 82, but 118 and 129 in unit 1, which runs from 82 to 165.
        draw(strip, unit_tick(k + 1) - tick.distance, tick.shape);
    }
}

void draw_half_tick(ScaleStrip& strip, int position) { draw(strip, position, half_shape); }

}  // namespace ruler
