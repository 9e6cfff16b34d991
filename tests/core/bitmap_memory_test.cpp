// A bitmap drawn in memory it is handed, as a window's face is drawn in the
// buffer the screen reads: drawing lands there, and a copy never does.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ruler/pixels.h"

namespace {

using ruler::Bitmap;
using ruler::Rect;
using ruler::Rgb;

constexpr Rgb red{200, 0, 0};
constexpr Rgb blue{0, 0, 200};

TEST(BitmapMemory, DrawingLandsInTheMemoryAndACopyKeepsItsOwn) {
    // One pixel more than the bitmap takes, which must stay as it was.
    std::vector<Rgb> memory(3 * 2 + 1, blue);
    Bitmap drawn({3, 2}, memory);
    drawn.fill(Rect::at({1, 0}, {2, 2}), red);
    EXPECT_EQ(memory, (std::vector<Rgb>{blue, red, red, blue, red, red, blue}));

    Bitmap copy = drawn;
    copy.set_pixel(0, 0, red);
    EXPECT_EQ(memory[0], blue) << "a copy drew in the memory";
    drawn.set_pixel(0, 1, red);
    EXPECT_EQ(copy.pixel(0, 1), blue) << "the memory drew in a copy";

    Bitmap moved = std::move(drawn);
    moved.set_pixel(0, 0, red);
    EXPECT_EQ(memory[0], red) << "a moved bitmap left the memory";
}

TEST(BitmapMemory, TooLittleMemoryIsRefused) {
    std::vector<Rgb> memory(5);
    EXPECT_THROW(Bitmap({3, 2}, memory), std::invalid_argument);
}

// Every display server here takes a pixel as the word 0x00RRGGBB.
TEST(BitmapMemory, AColourIsTheWordTheScreenTakes) {
    EXPECT_EQ(ruler::pixel_word(Rgb{0x12, 0x34, 0x56}), 0x00123456u);
}

}  // namespace
