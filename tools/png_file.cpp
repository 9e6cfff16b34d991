/*
 * Flattens a bitmap into packed RGB bytes and passes them to libpng's simplified write call,
 * turning a failure into an exception that carries the path and libpng's message.
 */
#include "tools/png_file.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ruler_tools {

void write_png(const ruler::Bitmap& bitmap, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bitmap.pixels().size() * 3);
    for (ruler::Rgb pixel : bitmap.pixels()) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that rows follow one another without padding, as rgb holds
    // them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + image.message);
    }
}

}  // namespace ruler_tools
