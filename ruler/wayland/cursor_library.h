// libwayland-cursor, loaded when a pointer first needs the arrow rather than
// with the program: a ruler may never see a pointer, and loaded at the start
// the library would weigh on every ruler's memory, on X11 too.
#pragma once

#include <wayland-cursor.h>

namespace ruler::wayland {

// The calls a ruler makes of the library.
struct CursorLibrary {
    decltype(&wl_cursor_theme_load) theme_load = nullptr;
    decltype(&wl_cursor_theme_destroy) theme_destroy = nullptr;
    decltype(&wl_cursor_theme_get_cursor) get_cursor = nullptr;
    decltype(&wl_cursor_image_get_buffer) image_buffer = nullptr;
};

// Loaded on the first call and kept; null, said once on stderr, where the
// library or one of its calls is missing.
const CursorLibrary* cursor_library();

}  // namespace ruler::wayland
