// Build-host tool: writes a program's icon as a PNG file for the desktop's icon
// theme, enlarged by a whole factor so that its pixels stay sharp squares.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/named_program_icon.h"
#include "tools/png_file.h"

namespace {

ruler::Bitmap enlarged(const ruler::Bitmap& picture, int factor) {
    ruler::Bitmap result(picture.width() * factor, picture.height() * factor);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            result.set_pixel(x, y, picture.pixel(x / factor, y / factor));
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const auto icon = argc == 4 ? ruler_tools::named_program_icon(argv[1]) : std::nullopt;
    const int factor = argc == 4 ? std::atoi(argv[2]) : 0;
    if (!icon || factor < 1) {
        std::fprintf(stderr, "usage: write_png_icon spanbar|dropbar FACTOR FILE.png\n");
        return 2;
    }
    try {
        ruler_tools::write_png(enlarged(*icon, factor), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_png_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
