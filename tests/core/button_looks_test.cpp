// The real tool buttons of both programs in their looks.
#include <gtest/gtest.h>

#include "dropbar/program_art.h"
#include "ruler/buttons/button_painter.h"
#include "spanbar/program_art.h"

namespace {

using ruler::Bitmap;
using ruler::ButtonLook;
using ruler::Rgb;
using ruler::TButtonLayout;

// Paints the real glyph strips of both programs with the fixed system colours and counts the
// pixels of chosen colours. Each picture starts as a white 15 by 13 canvas, so white left over
// betrays a pixel the painter missed, and silver betrays image background that was not replaced.
// The strips come from the two functions in the program list, whose addresses also serve as the
// programs' identities.
constexpr Rgb white{255, 255, 255};
constexpr Rgb silver{192, 192, 192};
constexpr auto left = TButtonLayout::blGlyphLeft;
constexpr auto right = TButtonLayout::blGlyphRight;
using StripsOf = std::array<Bitmap, 9> (*)();
constexpr StripsOf programs[] = {spanbar::glyph_strips, dropbar::glyph_strips};

const Bitmap& strip_of(StripsOf program, int number) {
    // Both sets are built once, on the first call, and kept, so the returned references stay valid
    // through the loops.
    static const auto spanbar_strips = spanbar::glyph_strips();
    static const auto dropbar_strips = dropbar::glyph_strips();
    const auto& strips = program == spanbar::glyph_strips ? spanbar_strips : dropbar_strips;
    // Buttons are numbered from 1 and the array from 0; a number of 0 would wrap round to a huge
    // index.
    return strips[static_cast<std::size_t>(number - 1)];
}

// The button alone, painted over white as over the scale picture.
Bitmap button(StripsOf program, int number, const ButtonLook& look) {
    Bitmap canvas(15, 13, white);
    ruler::paint_tool_button(canvas, {0, 0}, strip_of(program, number), look,
                             ruler::fixed_system_colors);
    return canvas;
}

int count(const Bitmap& picture, Rgb colour) {
    int n = 0;
    for (Rgb pixel : picture.pixels()) n += pixel == colour ? 1 : 0;
    return n;
}

TEST(ButtonLooks, OpaqueBoxesWithoutSilverUnderAnotherFaceColour) {
    const ButtonLook looks[] = {
        {true, false, false, left},  {true, false, false, right},  {true, true, false, left},
        {true, true, false, right},  {true, false, true, left},    {true, true, true, right},
        {false, false, false, left}, {false, false, false, right},
    };
    for (StripsOf program : programs) {
        for (int number = 1; number <= 9; ++number) {
            for (const ButtonLook& look : looks) {
                const Bitmap face = button(program, number, look);
                EXPECT_EQ(count(face, silver), 0) << "BitBtn" << number;
                EXPECT_EQ(count(face, white), 0) << "BitBtn" << number;
            }
        }
    }
}

TEST(ButtonLooks, DisabledNudgeLeftIsAnEmptyFaceColouredBox) {
    for (StripsOf program : programs) {
        for (TButtonLayout layout : {left, right}) {
            // A disabled button takes its picture from the strip's second cell, so this holds only
            // if that cell shows nothing but background.
            const Bitmap face = button(program, 1, {false, false, false, layout});
            EXPECT_EQ(count(face, ruler::fixed_system_colors.face), 15 * 13);
        }
    }
}

// Held down, the picture moves down a row and its bottom row, image row 13,
// drops off the button.
struct LowestRow {
    StripsOf program;
    int button;
    Rgb colour;
    // How many pixels of the colour lie in that row, and so how many the held look must lose.
    int pixels_in_row_13;
};

TEST(ButtonLooks, HeldDownHidesTheLowestImageRow) {
    const LowestRow cases[] = {
        {spanbar::glyph_strips, 5, {0, 41, 240}, 5},  // the upright ruler's bottom edge
        {spanbar::glyph_strips, 9, {0, 0, 255}, 2},   // the right-hand bar's foot
        {dropbar::glyph_strips, 8, {0, 0, 128}, 1},   // the arrow's tip
    };
    for (const LowestRow& c : cases) {
        for (TButtonLayout layout : {left, right}) {
            const Bitmap up = button(c.program, c.button, {true, false, false, layout});
            // Unfocused, because focus dots invert the pixels under them and would upset the
            // count. Up shows image rows 1 to 13, held shows rows 0 to 12, so the difference is
            // exact only while row 0 and the columns cut at the sides hold none of the colour.
            const Bitmap held = button(c.program, c.button, {true, true, false, layout});
            EXPECT_EQ(count(held, c.colour), count(up, c.colour) - c.pixels_in_row_13)
                << "BitBtn" << static_cast<int>(c.button);
        }
    }
}

TEST(ButtonLooks, HeldDownWithFocusFramesTheLeftColumnOnlyUnderGlyphLeft) {
    const auto& colors = ruler::fixed_system_colors;
    const Bitmap under_left = button(spanbar::glyph_strips, 1, {true, true, true, left});
    const Bitmap under_right = button(spanbar::glyph_strips, 1, {true, true, true, right});
    for (int y = 0; y < 13; ++y) {
        // Held down under the left layout, the image starts at column 1 and bares column 0, which
        // focus fills with the frame colour. Under the right layout the image starts at column 0,
        // so its own background shows there.
        EXPECT_EQ(under_left.pixel(0, y), colors.window_frame) << y;
        EXPECT_EQ(under_right.pixel(0, y), colors.face) << y;
    }
}

}  // namespace
