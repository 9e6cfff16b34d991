// An ordinary application window of one colour, full screen on the output:
// what a ruler kept on top shows over and one not kept on top hides behind.
// It counts the keys it hears, as a window the user types into.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <string>

#include "ruler/pixels.h"
#include "tests/sway/driver/xdg_shell_protocol.h"

namespace sway_driver {

class FullScreenWindow {
public:
    // Returns once the compositor has the window's first frame; throws when
    // it cannot connect or gives no full-screen size.
    FullScreenWindow(const std::string& socket_path, ruler::Rgb colour);
    ~FullScreenWindow();
    FullScreenWindow(const FullScreenWindow&) = delete;
    FullScreenWindow& operator=(const FullScreenWindow&) = delete;

    // The keys pressed while it held the keyboard, once the compositor has
    // sent all it had.
    int keys_heard();

    struct Globals {
        wl_compositor* compositor = nullptr;
        wl_shm* shm = nullptr;
        xdg_wm_base* wm_base = nullptr;
        wl_seat* seat = nullptr;
    };
    struct Configure {
        std::uint32_t serial = 0;
        ruler::Size size;
        bool done = false;
    };

private:
    wl_display* display_;
    Globals globals_;
    Configure configure_;
    wl_surface* surface_ = nullptr;
    xdg_surface* xdg_surface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    int keys_ = 0;
};

}  // namespace sway_driver
