/*
 * Keeps one cursor surface and draws the theme's arrow on it, reloading the theme when a pointer
 * enters at another scale than the last. show_on loads if need be and then hands the surface to
 * the pointer. The image belongs to the theme, so the two are dropped together.
 */
#include "ruler/wayland/default_cursor.h"

#include <cstdlib>
#include <initializer_list>

#include "ruler/environment_number.h"
#include "ruler/wayland/cursor_library.h"

namespace ruler::wayland {

DefaultCursor::DefaultCursor(wl_compositor* compositor, wl_shm* shm)
    : shm_(shm), surface_(wl_compositor_create_surface(compositor)) {}

DefaultCursor::~DefaultCursor() {
    wl_surface_destroy(surface_);
    unload();
}

void DefaultCursor::unload() {
    // A theme can only have come from a loaded library, so the pointer is not null here.
    if (theme_) cursor_library()->theme_destroy(theme_);
    theme_ = nullptr;
    image_ = nullptr;
}

void DefaultCursor::load(int scale) {
    unload();
    // Noted before anything can fail, so that a scale without an arrow is not tried again at each
    // enter.
    loaded_scale_ = scale;
    const CursorLibrary* library = cursor_library();
    if (!library) return;
    theme_ = library->theme_load(std::getenv("XCURSOR_THEME"),
                                 cursor_pixel_size(std::getenv("XCURSOR_SIZE"), scale), shm_);
    if (!theme_) return;
    // The first name the theme knows wins.
    for (const char* name : {"default", "left_ptr"}) {
        if (wl_cursor* cursor = library->get_cursor(theme_, name)) {
            image_ = cursor->images[0];
            break;
        }
    }
    if (!image_) return;
    // A theme without the larger size gives its nearest one: shown at buffer
    // scale 1 where it does not divide into whole logical pixels.
    const bool divides = image_->width % static_cast<unsigned>(scale) == 0 &&
                         image_->height % static_cast<unsigned>(scale) == 0;
    // An image 48 wide at scale 2 divides and shows 24 wide; one 32 wide at scale 3 does not, and
    // shows 32 wide at buffer scale 1.
    buffer_scale_ = divides ? scale : 1;
    wl_surface_set_buffer_scale(surface_, buffer_scale_);
    wl_surface_attach(surface_, library->image_buffer(image_), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, static_cast<std::int32_t>(image_->width),
                             static_cast<std::int32_t>(image_->height));
    wl_surface_commit(surface_);
}

void DefaultCursor::show_on(wl_pointer* pointer, std::uint32_t serial, int scale) {
    if (scale != loaded_scale_) load(scale);
    if (!image_) return;
    // The hotspot is in the surface's logical pixels, the nearest one.
    const auto logical = [&](std::uint32_t device) {
        // Adding half the scale rounds to the nearest: 7 at scale 2 gives (7 + 1) / 2 = 4.
        return static_cast<std::int32_t>((device + static_cast<unsigned>(buffer_scale_) / 2) /
                                         static_cast<unsigned>(buffer_scale_));
    };
    wl_pointer_set_cursor(pointer, serial, surface_, logical(image_->hotspot_x),
                          logical(image_->hotspot_y));
}

}  // namespace ruler::wayland
