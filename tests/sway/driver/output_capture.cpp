/*
 * Takes a picture of the output by running grim through a shell and reading what it prints. The
 * session's environment and the area become one command line, the pipe is drained to its end, and
 * only then are the collected bytes parsed into a bitmap. Failure is told from those bytes:
 * anything short of a complete picture throws.
 */
#include "tests/sway/driver/output_capture.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sway_driver {
namespace {

// A binary PPM, as grim writes it: "P6 width height 255" and the pixels.
ruler::Bitmap parse_ppm(const std::string& data) {
    std::istringstream in(data);
    std::string magic;
    int width = 0;
    int height = 0;
    int top = 0;
    in >> magic >> width >> height >> top;
    // Extraction stops right behind 255, so the one whitespace byte that ends the header is still
    // unread; left there, it would shift every colour by a byte.
    in.get();
    if (magic != "P6" || top != 255 || width <= 0 || height <= 0) {
        throw std::runtime_error("grim wrote no picture");
    }
    ruler::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            char rgb[3];
            if (!in.read(rgb, 3)) throw std::runtime_error("grim's picture ends early");
            picture.set_pixel(x, y,
                              {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                               static_cast<std::uint8_t>(rgb[2])});
        }
    }
    return picture;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

ruler::Bitmap capture(const SwaySession& session, ruler::Rect area) {
    // env takes its removals before its settings.
    std::string removals;
    std::string settings;
    for (const auto& [name, value] : session.client_environment()) {
        // An empty optional means the variable must be absent, not empty: DISPLAY becomes " -u
        // DISPLAY".
        if (value) {
            settings += " " + name + "=" + quoted(*value);
        } else {
            removals += " -u " + name;
        }
    }
    std::string command = "env" + removals + settings;
    // An area of {0, 0, 1200, 750} becomes -g '0,0 1200x750'; the final dash sends the picture to
    // standard output.
    command += " grim -t ppm -g '" + std::to_string(area.left) + "," + std::to_string(area.top) +
               " " + std::to_string(area.width()) + "x" + std::to_string(area.height()) + "' -";
    // With pclose as the deleter, the pipe is closed and grim waited for on every way out, a throw
    // included.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot start grim");
    std::string data;
    char chunk[65536];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe.get())) {
        data.append(chunk, got);
    }
    return parse_ppm(data);
}

}  // namespace sway_driver
