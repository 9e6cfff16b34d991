// The Wayland platform: one compositor connection offering the layer shell,
// the output a ruler centres on, and the main loop.
#pragma once

#include <wayland-client.h>

#include <memory>
#include <string>

#include "ruler/native_window.h"
#include "ruler/posix/event_loop.h"
#include "ruler/wayland/compositor_globals.h"
#include "ruler/wayland/default_cursor.h"
#include "ruler/wayland/layer_window.h"
#include "ruler/wayland/seat_input.h"

namespace ruler::wayland {

class WaylandBackend : public Backend, private posix::DisplayEvents {
public:
    // Takes a connection to a compositor that offers what a ruler needs.
    WaylandBackend(wl_display* display, std::unique_ptr<CompositorGlobals> globals);

    std::unique_ptr<NativeWindow> create_window(WindowClient& client,
                                                const std::string& taskbar_name) override;
    // The logical area of the output a ruler centres on, on the desktop.
    Rect screen_area() const override;
    std::string executable_path() const override { return executable_; }
    int run() override;

private:
    int descriptor() const override { return wl_display_get_fd(display_); }
    void dispatch() override;
    bool flush_before_wait() override;
    void after_wait(bool readable) override;
    [[noreturn]] void connection_lost() const;

    std::string executable_;
    // Members go in reverse order: the connection last.
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> connection_;
    wl_display* display_;
    std::unique_ptr<CompositorGlobals> globals_;
    DefaultCursor cursor_;
    std::unique_ptr<SeatInput> input_;
    LayerWindow* window_ = nullptr;
    // The queue is prepared for reading, as a wait needs.
    bool reading_ = false;
};

// A backend on the compositor WAYLAND_DISPLAY names, when that one offers the
// layer shell; otherwise nothing, and `why_not` says why in a few words.
std::unique_ptr<Backend> layer_shell_backend(std::string& why_not);

}  // namespace ruler::wayland
