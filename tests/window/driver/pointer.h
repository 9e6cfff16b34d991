// The user's mouse, played through the XTest extension. Points are root
// coordinates; every step reaches the server before the call returns.
#pragma once

#include <chrono>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/x_connection.h"

namespace window_driver {

class Pointer {
public:
    // Throws when the server has no XTest.
    explicit Pointer(const XConnection& x);

    void move_to(ruler::Point at);
    void press();    // left button
    void release();  // left button
    void click(ruler::Point at);
    // Two clicks as close together as a hand makes them.
    void double_click(ruler::Point at);
    // Presses at `from`, glides to `to` in small steps and releases there.
    void drag(ruler::Point from, ruler::Point to);
    // How a drag at machine speed leaves for the server: all in one write,
    // or each step on its own, taken by the server before the next is sent,
    // so that other clients' requests may come between them.
    enum class Sending { one_write, step_by_step };
    // Presses at `from`, moves through `through` and releases at its last
    // point with no pause, as scripted input and remote desktops send a drag.
    void drag_at_machine_speed(ruler::Point from, const std::vector<ruler::Point>& through,
                               Sending sending);

private:
    void button(bool down);
    const XConnection& x_;
    std::chrono::steady_clock::time_point last_button_;
};

}  // namespace window_driver
