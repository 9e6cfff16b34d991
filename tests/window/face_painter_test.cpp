// A face reaches the window exact, in one request where the server takes it
// whole and in bands of rows where it takes less in one request, and a part
// sent alone lands in its place, leaving the rest as shown.
#include <gtest/gtest.h>

// After gtest: X's macros would break its names.
#include "ruler/x11/face_painter.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>

namespace ruler::window_tests {
namespace {

constexpr Size size{300, 40};

// Every pixel unlike its neighbours, so that a row or a column out of place shows.
Bitmap patterned(int shift) {
    Bitmap face(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            face.set_pixel(x, y,
                           {static_cast<std::uint8_t>(x + shift), static_cast<std::uint8_t>(y * 5),
                            static_cast<std::uint8_t>((x * 7) ^ (y + shift))});
        }
    }
    return face;
}

struct MostRequest {
    const char* name;
    unsigned words;  // 0: the server's own
    friend void PrintTo(const MostRequest& most, std::ostream* out) { *out << most.name; }
};

class FacePainterOnXvfb : public ::testing::TestWithParam<MostRequest> {};

TEST_P(FacePainterOnXvfb, PutsAWholeFaceAndThenAPartExactly) {
    const window_driver::XServer server;
    const window_driver::XConnection x(server.display());
    Display* display = x.get();
    if (GetParam().words) display->max_request_size = GetParam().words;
    const x11::TrueColorVisual visual = x11::find_true_color_visual(display);
    XSetWindowAttributes attributes{};
    attributes.colormap = visual.colormap;
    const Window window =
        XCreateWindow(display, x.root(), 10, 10, size.width, size.height, 0, visual.depth,
                      InputOutput, visual.visual, CWColormap, &attributes);
    XMapWindow(display, window);
    XSync(display, False);

    x11::FacePainter painter(display, visual, window);
    Bitmap face = patterned(0);
    painter.put(face, face.bounds());
    XSync(display, False);
    EXPECT_EQ(window_driver::first_difference(window_driver::capture_window(x, window), face),
              "same");

    const Rect part{17, 9, 203, 31};
    const Bitmap next = patterned(1);
    face.blit(next, {}, part);
    painter.put(next, part);
    XSync(display, False);
    EXPECT_EQ(window_driver::first_difference(window_driver::capture_window(x, window), face),
              "same");
}

INSTANTIATE_TEST_SUITE_P(X11, FacePainterOnXvfb,
                         ::testing::Values(MostRequest{"InOneRequest", 0},
                                           // 16 KB, the least a server may take: bands of 13 rows.
                                           MostRequest{"InBandsOfRows", 4096},
                                           // A request of one row and its head.
                                           MostRequest{"ARowARequest", 6 + 300}),
                         [](const ::testing::TestParamInfo<MostRequest>& param_info) {
                             return param_info.param.name;
                         });

}  // namespace
}  // namespace ruler::window_tests
