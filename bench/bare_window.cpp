// The floor the rulers are measured against: the least an Xlib program does to
// show a prepared 579 x 51 picture. A click on its left half moves it one
// pixel, one on its right half switches its width, as a ruler's nudge and
// length buttons do. Plain C calls only, so that it loads nothing but Xlib.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int height = 51;
constexpr int short_width = 579;
constexpr int long_width = 745;

// Made before the window exists, as a ruler composes its face.
std::uint32_t* prepared_picture() {
    auto* pixels = static_cast<std::uint32_t*>(std::malloc(long_width * height * 4));
    if (!pixels) std::exit(1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < long_width; ++x) {
            const std::uint32_t tick = x % 10 == 0 && y < 12 ? 0 : 0xf0;
            pixels[y * long_width + x] =
                tick << 16 | tick << 8 | static_cast<std::uint32_t>(x % 256);
        }
    }
    return pixels;
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    std::uint32_t* pixels = prepared_picture();
    int width = short_width;
    int left = (DisplayWidth(display, screen) - width) / 2;
    const int top = (DisplayHeight(display, screen) - height) / 2;

    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask;
    const Window window = XCreateWindow(
        display, DefaultRootWindow(display), left, top, static_cast<unsigned>(width), height, 0,
        CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, window, "bare");
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels), long_width, height, 32, 0);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width), height);
        } else if (event.type == ButtonRelease && event.xbutton.x < width / 2) {
            XMoveWindow(display, window, ++left, top);
        } else if (event.type == ButtonRelease) {
            width = width == short_width ? long_width : short_width;
            XResizeWindow(display, window, static_cast<unsigned>(width), height);
        }
    }
}
