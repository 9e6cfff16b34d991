// The pointer over a ruler on an output of scale 2 is the cursor theme's own
// picture at twice its size, as crisp as over other clients: not its small
// picture blown up by the compositor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/sway/driver/output_capture.h"
#include "tests/sway/sway_driver.h"
#include "tests/window/driver/wait.h"

namespace ruler::window_tests {
namespace {

// One picture of an X cursor file: premultiplied ARGB, and where it points.
struct CursorPicture {
    Size size;
    Point hotspot;
    std::vector<std::uint32_t> argb;
};

std::uint32_t word_at(const std::string& file, std::size_t at) {
    if (at + 4 > file.size()) throw std::runtime_error("the cursor file ends early");
    return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
}

// The file's picture of `nominal` size: a table of contents after a 16-byte
// header, each entry type, size and offset; a picture's header is nine words.
CursorPicture cursor_picture(const std::string& path, std::uint32_t nominal) {
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    constexpr std::uint32_t picture_type = 0xfffd0002;
    for (std::uint32_t entry = 0; entry < word_at(file, 12); ++entry) {
        const std::size_t at = 16 + 12 * entry;
        if (word_at(file, at) != picture_type || word_at(file, at + 4) != nominal) continue;
        const std::size_t header = word_at(file, at + 8);
        CursorPicture picture{{static_cast<int>(word_at(file, header + 16)),
                               static_cast<int>(word_at(file, header + 20))},
                              {static_cast<int>(word_at(file, header + 24)),
                               static_cast<int>(word_at(file, header + 28))},
                              {}};
        for (int i = 0; i < picture.size.width * picture.size.height; ++i)
            picture.argb.push_back(word_at(file, header + 36 + 4 * static_cast<std::size_t>(i)));
        return picture;
    }
    throw std::runtime_error(path + " has no picture of size " + std::to_string(nominal));
}

// The picture laid over `under` with its top-left corner at `corner`, and the
// largest difference of a channel from what `seen` shows there.
int largest_difference(const CursorPicture& picture, const Bitmap& under, const Bitmap& seen,
                       Point corner) {
    int largest = 0;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const std::uint32_t argb =
                picture.argb[static_cast<std::size_t>(y * picture.size.width + x)];
            const int alpha = static_cast<int>(argb >> 24);
            const Rgb below = under.pixel(corner.x + x, corner.y + y);
            const Rgb shown = seen.pixel(corner.x + x, corner.y + y);
            const auto over = [&](int shift, int below_channel) {
                return static_cast<int>((argb >> shift) & 0xff) +
                       below_channel * (255 - alpha) / 255;
            };
            largest = std::max({largest, std::abs(over(16, below.r) - shown.r),
                                std::abs(over(8, below.g) - shown.g),
                                std::abs(over(0, below.b) - shown.b)});
        }
    }
    return largest;
}

TEST(PointerOnSway, AtScaleTwoIsTheThemesPictureOfTwiceItsSize) {
    // The theme the test reads, not the driver's invisible one.
    const auto ruler = SwayDriver({{800, 600}, 2})
                           .start_own({spanbar_program(),
                                       {},
                                       {{"XCURSOR_PATH", std::nullopt},
                                        {"XCURSOR_THEME", "Adwaita"},
                                        {"XCURSOR_SIZE", "24"}}});
    ASSERT_TRUE(ruler->shows(*spanbar_program().mirror()));
    const CursorPicture picture = cursor_picture("/usr/share/icons/Adwaita/cursors/left_ptr", 48);
    // The logical hotspot, the nearest to the picture's own.
    const Point hotspot{(picture.hotspot.x + 1) / 2 * 2, (picture.hotspot.y + 1) / 2 * 2};
    const Point on_face = ruler->on_screen({40, 30});
    const Rect area = Rect::at({on_face.x - 20, on_face.y - 20}, {40, 40});
    const Point corner{(on_face.x - area.left) * 2 - hotspot.x,
                       (on_face.y - area.top) * 2 - hotspot.y};
    ruler->move_to({799, 599});
    const Bitmap under = sway_driver::capture(ruler->session(), area);
    ruler->move_to(on_face);
    int largest = 0;
    EXPECT_TRUE(window_driver::wait_until([&] {
        largest = largest_difference(picture, under, sway_driver::capture(ruler->session(), area),
                                     corner);
        return largest <= 1;
    })) << "a channel differs by "
        << largest;
}

}  // namespace
}  // namespace ruler::window_tests
