/*
 * Puts a keyboard on the compositor's seat over a Wayland connection of its own and taps a key on
 * it. The constructor finds the seat and the keyboard manager, creates the keyboard and sends its
 * keymap, which has to arrive before any key does. Roundtrips close each stage, since requests
 * have no return value and a refusal shows only as a failed connection.
 */
#include "tests/sway/driver/virtual_keyboard.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace sway_driver {
namespace {

// A keyboard must describe its keys before the compositor takes it: the
// system's usual layout, compiled by the compositor.
constexpr char keymap[] =
    "xkb_keymap {\n"
    "  xkb_keycodes { include \"evdev\" };\n"
    "  xkb_types { include \"complete\" };\n"
    "  xkb_compatibility { include \"complete\" };\n"
    "  xkb_symbols { include \"pc+us\" };\n"
    "};\n";
constexpr std::uint32_t xkb_v1_format = 1;

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t) {
    auto& globals = *static_cast<VirtualKeyboard::Globals*>(data);
    // Both globals are needed, and they may be announced in either order, so this only binds them
    // and leaves creating the keyboard to the constructor. Of several seats the first is kept.
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals.manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat) {
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

const wl_registry_listener registry_listener{on_global, [](void*, wl_registry*, std::uint32_t) {}};

// The keymap with its terminating zero, in a file the compositor maps.
int keymap_file() {
    // The file lives in memory and has no path to clean up; it goes when its last descriptor and
    // mapping do.
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // sizeof counts the terminating zero, and a short write is a failure too.
    if (fd < 0 || write(fd, keymap, sizeof keymap) != static_cast<ssize_t>(sizeof keymap)) {
        throw std::runtime_error(std::string("cannot write the virtual keyboard's keymap: ") +
                                 std::strerror(errno));
    }
    return fd;
}

}  // namespace

VirtualKeyboard::VirtualKeyboard(const std::string& socket_path)
    : display_(wl_display_connect(socket_path.c_str())) {
    if (!display_) throw std::runtime_error("cannot connect to the compositor at " + socket_path);
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &registry_listener, &globals_);
    // The registry's announcements arrive during this roundtrip; before it, both globals are null.
    wl_display_roundtrip(display_);
    if (!globals_.manager || !globals_.seat) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        wl_display_disconnect(display_);
        throw std::runtime_error("the compositor offers no zwp_virtual_keyboard_manager_v1");
    }
    keyboard_ =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals_.manager, globals_.seat);
    const int fd = keymap_file();
    // The size must be the one keymap_file wrote. libwayland duplicates the descriptor when it
    // queues the request, so ours can be closed at once.
    zwp_virtual_keyboard_v1_keymap(keyboard_, xkb_v1_format, fd, sizeof keymap);
    close(fd);
    if (wl_display_roundtrip(display_) < 0) {
        wl_display_disconnect(display_);
        throw std::runtime_error("the compositor refused the virtual keyboard");
    }
}

void VirtualKeyboard::tap() {
    // Each event gets a later time than the one before: the first tap uses 1 and 2, the next 3 and
    // 4. KEY_A is an evdev code, which suits the keymap's evdev keycodes.
    zwp_virtual_keyboard_v1_key(keyboard_, ++time_, KEY_A, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(keyboard_, ++time_, KEY_A, WL_KEYBOARD_KEY_STATE_RELEASED);
    if (wl_display_roundtrip(display_) < 0) {
        throw std::runtime_error("the compositor ended the virtual keyboard's connection");
    }
}

// Disconnecting takes the keyboard away with everything else of the connection.
VirtualKeyboard::~VirtualKeyboard() { wl_display_disconnect(display_); }

}  // namespace sway_driver
