#include "ruler/wayland/default_cursor.h"

#include <cstdlib>
#include <initializer_list>

namespace ruler::wayland {
namespace {

int theme_size() {
    const char* size = std::getenv("XCURSOR_SIZE");
    const int parsed = size ? std::atoi(size) : 0;
    return parsed > 0 ? parsed : 24;
}

}  // namespace

DefaultCursor::DefaultCursor(wl_compositor* compositor, wl_shm* shm)
    : theme_(wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), theme_size(), shm)),
      surface_(wl_compositor_create_surface(compositor)) {
    if (!theme_) return;
    for (const char* name : {"default", "left_ptr"}) {
        if (wl_cursor* cursor = wl_cursor_theme_get_cursor(theme_, name)) {
            image_ = cursor->images[0];
            break;
        }
    }
    if (!image_) return;
    wl_surface_attach(surface_, wl_cursor_image_get_buffer(image_), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, static_cast<std::int32_t>(image_->width),
                             static_cast<std::int32_t>(image_->height));
    wl_surface_commit(surface_);
}

DefaultCursor::~DefaultCursor() {
    wl_surface_destroy(surface_);
    if (theme_) wl_cursor_theme_destroy(theme_);
}

void DefaultCursor::show_on(wl_pointer* pointer, std::uint32_t serial) {
    if (!image_) return;
    wl_pointer_set_cursor(pointer, serial, surface_, static_cast<std::int32_t>(image_->hotspot_x),
                          static_cast<std::int32_t>(image_->hotspot_y));
}

}  // namespace ruler::wayland
