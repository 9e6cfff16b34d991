// An ordinary application window of one colour, full screen on the output:
// what a ruler kept on top shows over and one not kept on top hides behind.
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

    struct Globals {
        wl_compositor* compositor = nullptr;
        wl_shm* shm = nullptr;
        xdg_wm_base* wm_base = nullptr;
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
};

}  // namespace sway_driver
