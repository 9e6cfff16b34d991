// The package's icon theme files: each decodes to the program's own 16 x 16
// icon with every pixel grown into a square of whole pixels, nothing smoothed.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"

namespace {

using ruler::Bitmap;

struct Icon {
    Bitmap (*program_icon)();
    const char* name;
};

constexpr Icon icons[] = {{spanbar::program_icon, "spanbar"}, {dropbar::program_icon, "dropbar"}};
// The build supplies the list. Each size must be a whole multiple of the icon's width, or the
// division in the test would not map its pixels onto the source.
constexpr int sizes[] = {ICON_SIZES};

// Throws nothing: a file that does not decode leaves a failure and an empty picture.
Bitmap read_png(const std::string& path) {
    png_image image{};
    // libpng refuses to read into an image whose version is not set.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return Bitmap(0, 0);
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer from it: three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << path << ": " << image.message;
        return Bitmap(0, 0);
    }
    Bitmap picture(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A row stride of 0 packs the rows without gaps: in a picture 16 wide, pixel (2, 1)
            // starts at byte (16 + 2) * 3 = 54.
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
            picture.set_pixel(x, y, {rgb[at], rgb[at + 1], rgb[at + 2]});
        }
    }
    return picture;
}

TEST(PackagedIcons, EachSizeIsTheProgramIconInWholePixelSquares) {
    for (const Icon& icon : icons) {
        const Bitmap source = icon.program_icon();
        for (const int size : sizes) {
            const std::string path = std::string(UNPACKED_PACKAGE) + "/usr/share/icons/hicolor/" +
                                     std::to_string(size) + "x" + std::to_string(size) + "/apps/" +
                                     APP_ID_PREFIX + "." + icon.name + ".png";
            SCOPED_TRACE(path);
            const Bitmap picture = read_png(path);
            // An undecodable file comes back 0 x 0 and stops the test here, before any pixel is
            // read.
            ASSERT_EQ(picture.width(), size);
            ASSERT_EQ(picture.height(), size);
            // For size 48 the factor is 3, so columns 45 to 47 must all equal source column 15.
            const int factor = size / source.width();
            // Counted, so that a bad file gives one failure and not one for each pixel.
            int wrong = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (picture.pixel(x, y) != source.pixel(x / factor, y / factor)) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "pixels that are not their source pixel";
        }
    }
}

}  // namespace
