// The button painter on made-up strips: which image pixel or outline each
// button pixel shows in every state, and how image colours reach the screen.
#include "ruler/buttons/button_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using ruler::Bitmap;
using ruler::ButtonLook;
using ruler::Point;
using ruler::Rgb;
using ruler::SystemColors;
using ruler::TButtonLayout;

constexpr Rgb canvas_colour{255, 255, 255};
constexpr Rgb silver{192, 192, 192};
constexpr SystemColors colors{{212, 208, 200}, {90, 90, 90}, {250, 250, 250}, {5, 5, 5}};
constexpr Point origin{5, 5};

// Every pixel of both cells in a colour of its own, none of them the
// background or any system colour; the transparent bottom-left pixel never shows.
Bitmap numbered_strip() {
    Bitmap strip(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            strip.set_pixel(x, y,
                            {static_cast<std::uint8_t>(10 + 15 * (x % 16)),
                             static_cast<std::uint8_t>(10 + 15 * y),
                             static_cast<std::uint8_t>(x < 16 ? 40 : 80)});
        }
    }
    return strip;
}

Bitmap painted(const Bitmap& strip, const ButtonLook& look, const SystemColors& with = colors) {
    Bitmap canvas(25, 23, canvas_colour);
    ruler::paint_tool_button(canvas, origin, strip, look, with);
    return canvas;
}

Rgb button_pixel(const Bitmap& canvas, int x, int y) {
    return canvas.pixel(origin.x + x, origin.y + y);
}

Rgb inverted(Rgb c) {
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b)};
}

// Every other pixel of the outline of columns 4-10 and rows 4-8, corners included.
bool on_focus_dots(int x, int y) {
    const bool inside = x >= 4 && x <= 10 && y >= 4 && y <= 8;
    const bool edge = x == 4 || x == 10 || y == 4 || y == 8;
    return inside && edge && (x + y) % 2 == 0;
}

constexpr auto left = TButtonLayout::blGlyphLeft;
constexpr auto right = TButtonLayout::blGlyphRight;

struct WhatShows {
    const char* state;
    ButtonLook look;
    Point image_at;                  // where image pixel (0, 0) falls on the button
    std::optional<Rgb> bare_column;  // what shows left of the image, if it leaves a gap
};

TEST(ButtonPainter, EachStateShowsItsPartOfTheImage) {
    const WhatShows cases[] = {
        {"up, left", {true, false, false, left}, {0, -1}, {}},
        {"up, right", {true, false, false, right}, {-1, -1}, {}},
        {"disabled, left", {false, false, false, left}, {0, -1}, {}},
        {"disabled, right", {false, false, false, right}, {-1, -1}, {}},
        {"up focused, left", {true, false, true, left}, {0, -1}, {}},
        {"up focused, right", {true, false, true, right}, {-1, -1}, {}},
        {"pressed, left", {true, true, false, left}, {1, 0}, colors.shadow},
        {"pressed, right", {true, true, false, right}, {0, 0}, {}},
        {"pressed focused, left", {true, true, true, left}, {1, 0}, colors.window_frame},
        {"pressed focused, right", {true, true, true, right}, {0, 0}, {}},
    };
    const Bitmap strip = numbered_strip();
    for (const WhatShows& c : cases) {
        SCOPED_TRACE(c.state);
        const Bitmap canvas = painted(strip, c.look);
        const int cell_left = c.look.enabled ? 0 : 16;
        for (int y = -origin.y; y < canvas.height() - origin.y; ++y) {
            for (int x = -origin.x; x < canvas.width() - origin.x; ++x) {
                const bool on_button = x >= 0 && x < 15 && y >= 0 && y < 13;
                Rgb expected = canvas_colour;
                if (on_button) {
                    const Point image{x - c.image_at.x, y - c.image_at.y};
                    expected = image.x >= 0 ? strip.pixel(cell_left + image.x, image.y)
                                            : c.bare_column.value();
                    if (c.look.focused && on_focus_dots(x, y)) expected = inverted(expected);
                }
                ASSERT_EQ(button_pixel(canvas, x, y), expected) << x << ", " << y;
            }
        }
    }
}

// Image pixel (5, 5) shows at button pixel (5, 4) in the up and disabled looks.
struct ColourCase {
    const char* what;
    bool enabled;
    Rgb in_image;
    SystemColors with;
    Rgb shows;
};

TEST(ButtonPainter, ImageColoursBecomeSystemColoursByExactMatch) {
    constexpr SystemColors grey_highlight{
        colors.face, colors.shadow, {128, 128, 128}, colors.window_frame};
    const ColourCase cases[] = {
        {"background, up", true, silver, colors, colors.face},
        {"background, disabled", false, silver, colors, colors.face},
        {"near background", false, {192, 192, 193}, colors, {192, 192, 193}},
        {"white, up", true, {255, 255, 255}, colors, {255, 255, 255}},
        {"white, disabled", false, {255, 255, 255}, colors, colors.highlight},
        {"grey, up", true, {128, 128, 128}, colors, {128, 128, 128}},
        {"grey, disabled", false, {128, 128, 128}, colors, colors.shadow},
        {"white, disabled, highlight grey", false, {255, 255, 255}, grey_highlight, colors.shadow},
    };
    for (const ColourCase& c : cases) {
        Bitmap strip(32, 16, silver);
        strip.set_pixel(c.enabled ? 5 : 21, 5, c.in_image);
        const Bitmap canvas = painted(strip, {c.enabled, false, false, left}, c.with);
        EXPECT_EQ(button_pixel(canvas, 5, 4), c.shows) << c.what;
    }
}

// The strip's background is the colour of its bottom-left pixel, and each cell
// is transparent where it matches that cell's own bottom-left pixel.
TEST(ButtonPainter, TransparencyFollowsEachCellsBottomLeftPixel) {
    constexpr Rgb red{255, 0, 0};
    constexpr Rgb blue{0, 0, 255};
    Bitmap strip(32, 16, silver);
    strip.set_pixel(0, 15, red);
    strip.set_pixel(5, 5, red);
    strip.set_pixel(16, 15, blue);
    strip.set_pixel(16 + 5, 5, red);   // the strip's background: substituted
    strip.set_pixel(16 + 7, 5, blue);  // the disabled cell's own transparent colour

    const Bitmap up = painted(strip, {true, false, false, left});
    EXPECT_EQ(button_pixel(up, 5, 4), colors.face);
    EXPECT_EQ(button_pixel(up, 6, 4), silver);

    const Bitmap disabled = painted(strip, {false, false, false, left});
    EXPECT_EQ(button_pixel(disabled, 5, 4), colors.face);
    EXPECT_EQ(button_pixel(disabled, 6, 4), silver);
    EXPECT_EQ(button_pixel(disabled, 7, 4), colors.face);
}

TEST(ButtonPainter, ButtonsAtTheCanvasEdgeAreClipped) {
    const Bitmap strip = numbered_strip();
    Bitmap canvas(10, 10, canvas_colour);
    const Point at{-6, -6};  // the focus outline straddles the corner
    ruler::paint_tool_button(canvas, at, strip, {true, true, true, left}, colors);
    EXPECT_EQ(canvas.pixel(0, 0), strip.pixel(6 - 1, 6));
    EXPECT_EQ(canvas.pixel(0, 2), inverted(strip.pixel(6 - 1, 8)));
    EXPECT_EQ(canvas.pixel(8, 6), strip.pixel(14 - 1, 12));
    EXPECT_EQ(canvas.pixel(9, 7), canvas_colour);
}

}  // namespace
