/*
 * Serialises a picture into icon bytes by appending little-endian fields to a growing vector. The
 * whole file is built around the finished image, because the directory ahead of it has to state
 * the image's size.
 */
#include "ruler/buttons/icon_file.h"

#include <stdexcept>

namespace ruler {

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, so 872, which is 0x368, goes out as 68 03 00 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Rows of a device-independent bitmap are padded to four bytes.
int row_bytes(int width, int bits_per_pixel) { return (width * bits_per_pixel + 31) / 32 * 4; }

}  // namespace

std::vector<std::uint8_t> icon_image(const Bitmap& picture) {
    const int width = picture.width();
    const int height = picture.height();
    // The directory entry in icon_file gives each side a single byte, so both sides are checked
    // here before anything is written.
    if (width <= 0 || width > 255 || height <= 0 || height > 255) {
        throw std::invalid_argument("an icon is 1 to 255 pixels a side");
    }
    // A row 16 pixels wide takes 48 colour bytes and 4 mask bytes, so a 16 x 16 picture has (48 +
    // 4) * 16 = 832 image bytes.
    const int colour_row = row_bytes(width, 24);
    const int mask_row = row_bytes(width, 1);
    const auto image_bytes = static_cast<std::uint32_t>((colour_row + mask_row) * height);

    std::vector<std::uint8_t> out;
    put32(out, 40);  // header size
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height * 2));  // colour and mask stacked
    put16(out, 1);                                       // planes
    put16(out, 24);                                      // bits per pixel
    put32(out, 0);                                       // uncompressed
    put32(out, image_bytes);
    for (int i = 0; i < 4; ++i) put32(out, 0);  // resolution, palette

    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture.pixel(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        // The new bytes are zero: a row 15 pixels wide holds 45 colour bytes and gets 3 of
        // padding.
        out.resize(out.size() + static_cast<std::size_t>(colour_row - width * 3));
    }
    out.resize(out.size() + static_cast<std::size_t>(mask_row * height));
    return out;
}

std::vector<std::uint8_t> icon_file(const Bitmap& picture) {
    const std::vector<std::uint8_t> image = icon_image(picture);
    constexpr std::uint32_t directory_bytes = 6 + 16;

    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(picture.width()));
    out.push_back(static_cast<std::uint8_t>(picture.height()));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 24);  // bits per pixel
    put32(out, static_cast<std::uint32_t>(image.size()));
    // The image's offset from the start of the file, right behind the directory.
    put32(out, directory_bytes);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace ruler
