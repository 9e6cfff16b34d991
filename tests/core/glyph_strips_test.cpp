// The eighteen glyph strips: their shared shape, what the two programs share,
// and landmarks of each picture as described in words.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"

namespace {

using ruler::Bitmap;
using ruler::Point;
using ruler::Rgb;

// The background of every strip, so a pixel of this colour counts as not drawn.
constexpr Rgb silver{192, 192, 192};
constexpr Rgb navy{0, 0, 128};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb light_blue{0, 128, 255};
constexpr Rgb deep_blue{0, 41, 240};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb red{255, 0, 0};

using StripsOf = std::array<Bitmap, 9> (*)();

// Holds the function rather than its pictures, so the strips are made anew with each call.
struct NamedProgram {
    const char* name;
    StripsOf strips;
};

constexpr NamedProgram programs[] = {{"Spanbar", spanbar::glyph_strips},
                                     {"Dropbar", dropbar::glyph_strips}};

// A strip is two 16 x 16 cells side by side. The size is asserted first because the loops below
// read fixed coordinates up to 31, 15.
TEST(GlyphStrips, EveryCellIsDrawnInsideItsBorderOnSilver) {
    for (const NamedProgram& program : programs) {
        const auto strips = program.strips();
        for (std::size_t i = 0; i < strips.size(); ++i) {
            SCOPED_TRACE(std::string(program.name) + " BitBtn" + std::to_string(i + 1));
            const Bitmap& strip = strips[i];
            ASSERT_EQ(strip.size(), (ruler::Size{32, 16}));
            EXPECT_EQ(strip.pixel(0, 15), silver);
            EXPECT_EQ(strip.pixel(16, 15), silver);
            // Only columns 1-13 and rows 1-13 of a cell may be drawn: every
            // button state shows those whole.
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 32; ++x) {
                    // Folds both cells onto the same columns: x = 29 is column 13 of the second
                    // cell and may be drawn, x = 30 is column 14 and may not.
                    const int column = x % 16;
                    const bool border = column < 1 || column > 13 || y < 1 || y > 13;
                    if (border) {
                        EXPECT_EQ(strip.pixel(x, y), silver) << x << ", " << y;
                    }
                }
            }
        }
    }
}

// Works in both directions: seven strips must be equal and the two others must differ. Giving both
// programs the same sibling or length picture fails here too.
TEST(GlyphStrips, ProgramsShareAllButTheSiblingAndLengthStrips) {
    const auto spanbar_strips = spanbar::glyph_strips();
    const auto dropbar_strips = dropbar::glyph_strips();
    for (std::size_t i = 0; i < spanbar_strips.size(); ++i) {
        // The index starts at 0 and the button numbers at 1, so these are the strips at 4 and 7.
        const bool own = i + 1 == 5 || i + 1 == 8;
        EXPECT_EQ(spanbar_strips[i] == dropbar_strips[i], !own) << "BitBtn" << i + 1;
    }
}

TEST(GlyphStrips, SevenButtonsHaveAnEmptyDisabledCell) {
    for (const NamedProgram& program : programs) {
        const auto strips = program.strips();
        // Buttons 7 and 8 are missing from the list because their second cell holds a picture of
        // its own, which the landmarks below check.
        for (int number : {1, 2, 3, 4, 5, 6, 9}) {
            const Bitmap& strip = strips[static_cast<std::size_t>(number - 1)];
            for (int y = 0; y < 16; ++y) {
                for (int x = 16; x < 32; ++x) {
                    ASSERT_EQ(strip.pixel(x, y), silver)
                        << "BitBtn" << number << " " << x << ", " << y;
                }
            }
        }
    }
}

// One picture detail in one cell of a strip: cell 0 is the left one, cell 1 the right one. The
// button is numbered from 1, and the points count from the cell's own top left corner, so the same
// coordinates work for either cell.
struct Landmark {
    const char* what;
    StripsOf program;
    int button;
    int cell;
    Rgb colour;
    std::vector<Point> at;
};

// Samples a few telling pixels of each picture, such as tips, corners and edges, instead of
// comparing whole images, so a failure names the detail that moved. The sibling button shows the
// shape of the other ruler: upright in Spanbar, lying in Dropbar. The length strips swap arrow and
// bars between their cells, along the row in Spanbar and down the column in Dropbar.
TEST(GlyphStrips, PicturesShowWhatTheirDescriptionsSay) {
    const Landmark landmarks[] = {
        {"left arrow back edge", spanbar::glyph_strips, 1, 0, navy, {{9, 3}, {9, 12}}},
        {"left arrow inside", spanbar::glyph_strips, 1, 0, light_blue, {{6, 7}, {8, 5}}},
        {"right arrow back edge", spanbar::glyph_strips, 2, 0, navy, {{5, 3}, {5, 12}}},
        {"right arrow upper slope", spanbar::glyph_strips, 2, 0, blue, {{5, 2}, {7, 4}}},
        {"up arrow tip and base", spanbar::glyph_strips, 3, 0, navy, {{7, 4}, {3, 9}, {12, 9}}},
        {"down arrow top edge and tip",
         spanbar::glyph_strips,
         4,
         0,
         navy,
         {{3, 5}, {12, 5}, {7, 10}}},
        {"upright ruler frame",
         spanbar::glyph_strips,
         5,
         0,
         deep_blue,
         {{5, 2}, {9, 2}, {5, 13}, {9, 13}, {7, 7}}},
        {"lying ruler frame",
         dropbar::glyph_strips,
         5,
         0,
         deep_blue,
         {{1, 5}, {1, 9}, {12, 5}, {12, 9}, {6, 7}}},
        {"quit cross", spanbar::glyph_strips, 6, 0, red, {{3, 3}, {12, 3}, {7, 7}, {4, 11}}},
        {"on-top arrow", spanbar::glyph_strips, 7, 0, navy, {{4, 6}, {13, 6}, {8, 11}}},
        {"on-top dots", spanbar::glyph_strips, 7, 1, blue, {{1, 2}, {8, 3}, {2, 12}}},
        {"on-top check mark", spanbar::glyph_strips, 7, 1, yellow, {{13, 1}, {11, 4}}},
        {"horizontal length bars", spanbar::glyph_strips, 8, 0, yellow, {{2, 5}, {4, 9}, {6, 7}}},
        {"horizontal length right arrow",
         spanbar::glyph_strips,
         8,
         0,
         navy,
         {{8, 3}, {8, 12}, {13, 7}}},
        {"horizontal length left arrow",
         spanbar::glyph_strips,
         8,
         1,
         navy,
         {{2, 7}, {7, 2}, {7, 11}}},
        {"horizontal length bars moved",
         spanbar::glyph_strips,
         8,
         1,
         yellow,
         {{9, 5}, {11, 9}, {13, 7}}},
        {"vertical length bars", dropbar::glyph_strips, 8, 0, yellow, {{6, 2}, {10, 4}, {8, 6}}},
        {"vertical length down arrow",
         dropbar::glyph_strips,
         8,
         0,
         navy,
         {{3, 8}, {12, 8}, {8, 13}}},
        {"vertical length up arrow", dropbar::glyph_strips, 8, 1, navy, {{7, 2}, {3, 7}, {12, 7}}},
        {"vertical length bars moved",
         dropbar::glyph_strips,
         8,
         1,
         yellow,
         {{5, 9}, {9, 11}, {7, 13}}},
        {"scale switch bars",
         spanbar::glyph_strips,
         9,
         0,
         blue,
         {{2, 2}, {3, 10}, {12, 5}, {13, 13}}},
        {"scale switch Z",
         spanbar::glyph_strips,
         9,
         0,
         yellow,
         {{4, 5}, {9, 5}, {9, 6}, {8, 7}, {7, 8}, {6, 9}, {6, 10}, {11, 10}}},
    };
    for (const Landmark& mark : landmarks) {
        // Must be a copy: the array returned by the call is a temporary that is gone at the end of
        // this statement, and a reference into it would dangle.
        const Bitmap strip = mark.program()[static_cast<std::size_t>(mark.button - 1)];
        for (Point p : mark.at) {
            // Turns a cell point into a strip point: the check mark's 13, 1 in cell 1 is read at
            // 16 + 13 = 29, 1.
            const Rgb seen = strip.pixel(mark.cell * 16 + p.x, p.y);
            EXPECT_EQ(seen, mark.colour) << mark.what << " at " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
