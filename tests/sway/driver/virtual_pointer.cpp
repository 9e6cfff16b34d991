/*
 * Drives the compositor's pointer over a Wayland connection of its own. Once the constructor has
 * found the manager and created the pointer, each move or button change is a request, a frame that
 * completes it and a roundtrip that waits for the compositor. Positions are sent relative to the
 * desktop's extent, so set_desktop has to follow a change of outputs before the next move.
 */
#include "tests/sway/driver/virtual_pointer.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace sway_driver {
namespace {

// `data` is the address of manager_, which stays null when the interface is not announced; the
// constructor tests for that.
void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t) {
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) != 0) return;
    *static_cast<zwlr_virtual_pointer_manager_v1**>(data) =
        static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

const wl_registry_listener registry_listener{on_global, [](void*, wl_registry*, std::uint32_t) {}};

}  // namespace

VirtualPointer::VirtualPointer(const std::string& socket_path, ruler::Size output)
    : output_(output), display_(wl_display_connect(socket_path.c_str())) {
    if (!display_) throw std::runtime_error("cannot connect to the compositor at " + socket_path);
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &registry_listener, &manager_);
    wl_display_roundtrip(display_);
    if (!manager_) {
        throw std::runtime_error("the compositor offers no zwlr_virtual_pointer_manager_v1");
    }
    // The null seat leaves the choice of seat to the compositor.
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, nullptr);
    send();
}

// Disconnecting destroys the pointer and the manager with it.
VirtualPointer::~VirtualPointer() { wl_display_disconnect(display_); }

// The compositor spreads absolute points over the rectangle holding its
// outputs, whatever that is now.
void VirtualPointer::set_desktop(ruler::Rect desktop) {
    // A desktop from -1280, 0 to 1280, 1024 gives the origin -1280, 0 and the extent 2560 by 1024.
    origin_ = {desktop.left, desktop.top};
    output_ = {desktop.width(), desktop.height()};
}

void VirtualPointer::move_to(ruler::Point at) {
    // With that desktop, x = 100 is sent as 1380 of 2560. Points left of or above the desktop are
    // held at 0, since a negative number would wrap to a huge unsigned one.
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, ++time_, static_cast<std::uint32_t>(std::max(0, at.x - origin_.x)),
        static_cast<std::uint32_t>(std::max(0, at.y - origin_.y)),
        static_cast<std::uint32_t>(output_.width), static_cast<std::uint32_t>(output_.height));
    zwlr_virtual_pointer_v1_frame(pointer_);
    send();
}

void VirtualPointer::press() { button(true); }

void VirtualPointer::release() { button(false); }

void VirtualPointer::click(ruler::Point at) {
    // The move comes first because a button event carries no position: it lands wherever the
    // pointer is.
    move_to(at);
    press();
    release();
}

void VirtualPointer::button(bool down) {
    zwlr_virtual_pointer_v1_button(
        pointer_, ++time_, BTN_LEFT,
        down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    // Without the frame, the button event would stay an unfinished group.
    zwlr_virtual_pointer_v1_frame(pointer_);
    send();
}

void VirtualPointer::send() {
    // A negative result means the connection has failed, for instance after a protocol error.
    if (wl_display_roundtrip(display_) < 0) {
        throw std::runtime_error("the compositor ended the virtual pointer's connection");
    }
}

}  // namespace sway_driver
