// The icon bytes Windows reads: read back field by field and pixel by pixel.
#include "ruler/buttons/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ruler::Bitmap;
using ruler::Rgb;

// Joins two bytes low byte first, so 0x18 followed by 0x00 reads as 24. The checked at() throws on
// a truncated image, which fails the test instead of reading past the end.
unsigned u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// Every pixel different, so a swapped row, column or channel shows.
Bitmap gradient(int width, int height) {
    // The casts wrap at 256, so distinctness holds only for small pictures. Red reaches 253 at x =
    // 36 and would wrap to 4 at x = 37; the widest size used here is 33, where red ends at 225.
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.set_pixel(
                x, y,
                {static_cast<std::uint8_t>(x * 7 + 1), static_cast<std::uint8_t>(y * 11 + 2),
                 static_cast<std::uint8_t>(x * y + 3)});
        }
    }
    return picture;
}

// Reads an icon image the way the system does: colour rows bottom-up after the
// 40-byte header, each padded to four bytes, then the mask rows likewise.
struct DecodedImage {
    Bitmap colours;
    bool mask_all_zero = true;
};

// The header checks are EXPECT because ASSERT returns without a value and cannot be used in a
// function that returns one. After a failed check decoding therefore carries on with whatever
// width and height the header gave.
DecodedImage decode(const Bytes& image) {
    EXPECT_EQ(u32(image, 0), 40u);
    const int width = static_cast<int>(u32(image, 4));
    // The header's height counts the colour rows and the mask rows together, so a picture 5 pixels
    // high stores 10. An odd value loses its remainder here and then fails the comparison on the
    // next line.
    const int height = static_cast<int>(u32(image, 8)) / 2;
    EXPECT_EQ(u32(image, 8), static_cast<std::uint32_t>(height * 2)) << "colour and mask halves";
    EXPECT_EQ(u16(image, 12), 1u);
    EXPECT_EQ(u16(image, 14), 24u);
    EXPECT_EQ(u32(image, 16), 0u) << "uncompressed";
    // Rounds the three bytes per pixel up to a multiple of four: width 1 gives (3 + 3) / 4 * 4 =
    // 4, width 33 gives 102 / 4 * 4 = 100.
    const std::size_t colour_row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The mask has one bit per pixel, rounded up to whole 32-bit words, so width 16 takes 4 bytes
    // and width 33 takes 8.
    const std::size_t mask_row = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t mask_at = 40 + colour_row * static_cast<std::size_t>(height);
    // An exact match, so missing rows and trailing bytes both fail. A 3 x 2 picture needs 40 + 12
    // * 2 + 4 * 2 = 72 bytes.
    EXPECT_EQ(image.size(), mask_at + mask_row * static_cast<std::size_t>(height));

    DecodedImage decoded{Bitmap(width, height)};
    for (int y = 0; y < height; ++y) {
        // The last stored row is the top of the picture: with height 5, y = 0 reads stored row 4
        // and y = 4 reads row 0, right after the header.
        const std::size_t row = 40 + colour_row * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            // Each pixel is stored blue, green, red, so the three bytes are read in reverse to
            // build the Rgb.
            decoded.colours.set_pixel(x, y, {image.at(at + 2), image.at(at + 1), image.at(at)});
        }
    }
    // Runs from the first mask byte to the end of the image, so the padding bits of each mask row
    // must be zero as well.
    for (std::size_t i = mask_at; i < image.size(); ++i) {
        if (image[i] != 0) decoded.mask_all_zero = false;
    }
    return decoded;
}

TEST(IconImage, HoldsEveryPixelAndAnOpaqueMaskAtAnyRowPadding) {
    // 16 needs no padding; 3 pads colour rows from 9 to 12 bytes, 33 needs two mask words.
    const ruler::Size sizes[] = {{16, 16}, {3, 2}, {33, 5}, {1, 1}};
    for (const ruler::Size size : sizes) {
        const Bitmap picture = gradient(size.width, size.height);
        const DecodedImage decoded = decode(ruler::icon_image(picture));
        EXPECT_EQ(decoded.colours, picture) << size.width << " x " << size.height;
        EXPECT_TRUE(decoded.mask_all_zero) << size.width << " x " << size.height;
    }
}

TEST(IconImage, RejectsSizesAnIconCannotHave) {
    EXPECT_THROW(ruler::icon_image(Bitmap()), std::invalid_argument);
    EXPECT_THROW(ruler::icon_image(Bitmap(256, 16)), std::invalid_argument);
}

TEST(IconFile, IsOneDirectoryEntryPointingAtTheSameImage) {
    for (const Bitmap& icon : {spanbar::program_icon(), dropbar::program_icon()}) {
        const Bytes image = ruler::icon_image(icon);
        const Bytes file = ruler::icon_file(icon);

        EXPECT_EQ(u16(file, 0), 0u);
        EXPECT_EQ(u16(file, 2), 1u) << "an icon, not a cursor";
        EXPECT_EQ(u16(file, 4), 1u) << "one image";
        EXPECT_EQ(file.at(6), 16);
        EXPECT_EQ(file.at(7), 16);
        EXPECT_EQ(u16(file, 10), 1u);
        EXPECT_EQ(u16(file, 12), 24u);
        const std::uint32_t size = u32(file, 14);
        const std::uint32_t offset = u32(file, 18);
        // This has to be an ASSERT: the next line adds the offset to an iterator, which would be
        // invalid if the offset lay beyond the end of the file. The equality also means the image
        // ends exactly where the file does.
        ASSERT_EQ(offset + size, file.size());
        EXPECT_EQ(Bytes(file.begin() + offset, file.end()), image);
        EXPECT_EQ(decode(image).colours, icon);
    }
}

}  // namespace
