// The desktop's ordinary arrow over a ruler, from the user's cursor theme or
// the one libwayland-cursor carries.
#pragma once

#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cstdint>

namespace ruler::wayland {

class DefaultCursor {
public:
    DefaultCursor(wl_compositor* compositor, wl_shm* shm);
    ~DefaultCursor();
    DefaultCursor(const DefaultCursor&) = delete;
    DefaultCursor& operator=(const DefaultCursor&) = delete;

    // For the pointer's enter with `serial`; nothing when no theme has an arrow.
    void show_on(wl_pointer* pointer, std::uint32_t serial);

private:
    wl_cursor_theme* theme_;
    wl_cursor_image* image_ = nullptr;
    wl_surface* surface_;
};

}  // namespace ruler::wayland
