/*
 * Looks up four functions of libwayland-cursor at run time and keeps them as a table for the rest
 * of the program; a failure is kept too, so loading is tried only once.
 */
#include "ruler/wayland/cursor_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <optional>

namespace ruler::wayland {
namespace {

// The soname the package depends on (libwayland-cursor0).
constexpr const char* soname = "libwayland-cursor.so.0";

template <typename Call>
bool find(void* library, const char* name, Call& call) {
    // Call is deduced from the table's field, which gives the bare address its function type.
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

std::optional<CursorLibrary> load() {
    void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    CursorLibrary calls;
    if (library && find(library, "wl_cursor_theme_load", calls.theme_load) &&
        find(library, "wl_cursor_theme_destroy", calls.theme_destroy) &&
        find(library, "wl_cursor_theme_get_cursor", calls.get_cursor) &&
        find(library, "wl_cursor_image_get_buffer", calls.image_buffer)) {
        return calls;
    }
    // The chain above stops at the first failure, so dlerror tells of that one.
    std::fprintf(stderr, "no pointer arrow: cannot load %s: %s\n", soname, dlerror());
    return std::nullopt;
}

}  // namespace

const CursorLibrary* cursor_library() {
    static const std::optional<CursorLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace ruler::wayland
