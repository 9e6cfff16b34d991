// The desktop's ordinary arrow over a ruler, from the user's cursor theme or
// the one libwayland-cursor carries, drawn for the output's scale as other
// clients draw theirs.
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

    // For the pointer's enter with `serial` on a surface of an output of whole
    // `scale`; nothing when no theme has an arrow.
    void show_on(wl_pointer* pointer, std::uint32_t serial, int scale);

private:
    // The theme at its size times `scale`, its arrow on the cursor surface.
    void load(int scale);
    void unload();

    wl_shm* shm_;
    wl_surface* surface_;
    wl_cursor_theme* theme_ = nullptr;
    wl_cursor_image* image_ = nullptr;
    int loaded_scale_ = 0;
    int buffer_scale_ = 1;
};

}  // namespace ruler::wayland
