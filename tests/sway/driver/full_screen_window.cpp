/*
 * Connects to a Wayland compositor as an ordinary client, puts up a one-colour window and counts
 * the key presses sent to it. The constructor does the whole setup in order: bind the globals,
 * make the surface and its xdg roles, wait for a size, then commit a buffer of that size. The
 * listeners get pointers to the window's own members as user data and store globals, configures
 * and presses there. They run while a roundtrip dispatches events, on the calling thread, so those
 * members need no lock.
 */
#include "tests/sway/driver/full_screen_window.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tests/window/driver/wait.h"

namespace sway_driver {
namespace {

using Globals = FullScreenWindow::Globals;
using Configure = FullScreenWindow::Configure;

// A compositor may treat a client that leaves pings unanswered as hung, so the serial goes
// straight back.
const xdg_wm_base_listener wm_base_listener{
    [](void*, xdg_wm_base* wm_base, std::uint32_t serial) { xdg_wm_base_pong(wm_base, serial); }};

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        // Version 4 is what `wl_surface_damage_buffer` needs: a surface takes its version from the
        // compositor object that made it.
        globals.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        globals.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        globals.wm_base =
            static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(globals.wm_base, &wm_base_listener, nullptr);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat) {
        // The first seat offered is kept. Version 1 limits its keyboard to the five events that
        // the keyboard listener sets.
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

const wl_registry_listener registry_listener{on_global, [](void*, wl_registry*, std::uint32_t) {}};

// This event closes a group: the toplevel's size has already been stored in the same `Configure`
// when `done` is set.
const xdg_surface_listener surface_listener{[](void* data, xdg_surface*, std::uint32_t serial) {
    auto& configure = *static_cast<Configure*>(data);
    configure.serial = serial;
    configure.done = true;
}};

// The listener starts zeroed and is filled by name, so it still builds when the protocol header
// declares further callbacks; version 1, as bound above, sends only these two.
xdg_toplevel_listener make_toplevel_listener() {
    xdg_toplevel_listener listener{};
    listener.configure = [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height,
                            wl_array*) {
        static_cast<Configure*>(data)->size = {width, height};
    };
    listener.close = [](void*, xdg_toplevel*) {};
    return listener;
}
const xdg_toplevel_listener toplevel_listener = make_toplevel_listener();

// Only the presses are counted.
wl_keyboard_listener make_keyboard_listener() {
    wl_keyboard_listener listener{};
    listener.keymap = [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) {
        // The received descriptor belongs to this client, and each keymap event would leak one if
        // it stayed open.
        close(fd);
    };
    listener.enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {};
    listener.leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {};
    listener.key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t state) {
        if (state == WL_KEYBOARD_KEY_STATE_PRESSED) ++*static_cast<int*>(data);
    };
    listener.modifiers = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                            std::uint32_t, std::uint32_t) {};
    return listener;
}
const wl_keyboard_listener keyboard_listener = make_keyboard_listener();

// Makes a shared-memory buffer with each pixel set to `colour`. The caller owns the result and
// must pass a size above zero, since an empty mapping fails.
wl_buffer* filled_buffer(wl_shm* shm, ruler::Size size, ruler::Rgb colour) {
    const std::size_t bytes =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    const int fd = memfd_create("full-screen-window", MFD_CLOEXEC);
    // A new memfd is empty; it needs its full length before pixels are written through the
    // mapping. 64 by 64 takes 16384 bytes.
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        throw std::runtime_error("cannot make the full-screen window's memory");
    }
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the full-screen window");
    auto* pixels = static_cast<std::uint32_t*>(mapped);
    // Red 0x12, green 0x34 and blue 0x56 give 0x00123456; XRGB8888 ignores the top byte.
    std::fill(pixels, pixels + bytes / 4,
              std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b);
    munmap(mapped, bytes);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, size.width, size.height, size.width * 4,
                                                  WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive, and libwayland duplicated the descriptor when the
    // request was made, so both can go now.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

}  // namespace

FullScreenWindow::FullScreenWindow(const std::string& socket_path, ruler::Rgb colour)
    : display_(wl_display_connect(socket_path.c_str())) {
    if (!display_) throw std::runtime_error("cannot connect to the compositor at " + socket_path);
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &registry_listener, &globals_);
    // The compositor announces its globals before it answers the roundtrip, so `globals_` is
    // filled once this returns.
    wl_display_roundtrip(display_);
    wl_registry_destroy(registry);
    if (!globals_.compositor || !globals_.shm || !globals_.wm_base) {
        throw std::runtime_error("the compositor offers no xdg shell window");
    }
    // A seat without a keyboard yet gives none: the window then hears no keys.
    if (globals_.seat) {
        keyboard_ = wl_seat_get_keyboard(globals_.seat);
        wl_keyboard_add_listener(keyboard_, &keyboard_listener, &keys_);
    }
    surface_ = wl_compositor_create_surface(globals_.compositor);
    xdg_surface_ = xdg_wm_base_get_xdg_surface(globals_.wm_base, surface_);
    xdg_surface_add_listener(xdg_surface_, &surface_listener, &configure_);
    toplevel_ = xdg_surface_get_toplevel(xdg_surface_);
    xdg_toplevel_add_listener(toplevel_, &toplevel_listener, &configure_);
    xdg_toplevel_set_fullscreen(toplevel_, nullptr);
    // This first commit carries no buffer on purpose: xdg shell requires the first configure to be
    // acknowledged before one is attached.
    wl_surface_commit(surface_);
    // A compositor may leave the first size to the window and make it full
    // screen only once it shows.
    const bool sized = window_driver::wait_until([&] {
        if (wl_display_roundtrip(display_) < 0) throw std::runtime_error("lost the compositor");
        if (!configure_.done) return false;
        // Cleared so that the next pass waits for a fresh configure instead of taking this one
        // again.
        configure_.done = false;
        // The acknowledgement must come before the commit that answers it; the latest serial
        // covers earlier configures too.
        xdg_surface_ack_configure(xdg_surface_, configure_.serial);
        // After a configure of 0 by 0 the window shows 64 by 64 pixels and keeps waiting; a later
        // 1280 by 720 ends the wait.
        if (configure_.size.width > 0 && configure_.size.height > 0) return true;
        if (!buffer_) {
            buffer_ = filled_buffer(globals_.shm, {64, 64}, colour);
            wl_surface_attach(surface_, buffer_, 0, 0);
            wl_surface_commit(surface_);
        }
        return false;
    });
    if (!sized) throw std::runtime_error("the compositor gave the full-screen window no size");
    if (buffer_) wl_buffer_destroy(buffer_);
    buffer_ = filled_buffer(globals_.shm, configure_.size, colour);
    wl_surface_attach(surface_, buffer_, 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, configure_.size.width, configure_.size.height);
    wl_surface_commit(surface_);
    // Sends the queued requests and waits until the compositor has processed them, the frame's
    // commit included.
    wl_display_roundtrip(display_);
}

// The roundtrip dispatches the presses sent so far before the count is read. The count runs from
// construction and is not reset: after three presses, two calls both return 3.
int FullScreenWindow::keys_heard() {
    if (wl_display_roundtrip(display_) < 0) throw std::runtime_error("lost the compositor");
    return keys_;
}

// Disconnecting takes the window and all it holds away.
FullScreenWindow::~FullScreenWindow() { wl_display_disconnect(display_); }

}  // namespace sway_driver
