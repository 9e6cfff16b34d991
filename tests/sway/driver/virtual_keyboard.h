// A keyboard on the compositor's seat for the test's whole run: a headless
// sway's seat has none until one exists, and without one no client ever
// holds the keyboard focus, as on every desktop some client does.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <string>

#include "tests/sway/driver/virtual_keyboard_protocol.h"

namespace sway_driver {

class VirtualKeyboard {
public:
    // Throws when the compositor at `socket_path` offers no virtual keyboards.
    explicit VirtualKeyboard(const std::string& socket_path);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;
    // Presses and releases a letter key; returns once the compositor has it.
    void tap();

    struct Globals {
        wl_seat* seat = nullptr;
        zwp_virtual_keyboard_manager_v1* manager = nullptr;
    };

private:
    wl_display* display_;
    Globals globals_;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    std::uint32_t time_ = 0;
};

}  // namespace sway_driver
