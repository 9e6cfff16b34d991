// The compositor's own pointer, moved by a virtual pointer the test holds for
// its whole run: a headless sway's seat has no pointer until one exists, and
// input through it takes the path a user's does. Points are output
// coordinates in logical pixels; every step has reached the compositor when
// the call returns.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <string>

#include "ruler/pixels.h"
#include "tests/sway/driver/virtual_pointer_protocol.h"

namespace sway_driver {

class VirtualPointer {
public:
    // Throws when the compositor at `socket_path` offers no virtual pointers.
    VirtualPointer(const std::string& socket_path, ruler::Size output);
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    // The outputs changed: points reach over `desktop` now, the rectangle
    // holding every output that shows.
    void set_desktop(ruler::Rect desktop);

    void move_to(ruler::Point at);
    void press();    // left button
    void release();  // left button
    void click(ruler::Point at);
    // Returns once the compositor has handled all that reached it before the
    // call, from any client: it reads every client that is ready before it
    // answers any.
    void roundtrip() { send(); }

private:
    void button(bool down);
    void send();

    ruler::Size output_;
    ruler::Point origin_;
    wl_display* display_;
    wl_registry* registry_;
    zwlr_virtual_pointer_manager_v1* manager_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    std::uint32_t time_ = 0;
};

}  // namespace sway_driver
