/*
 * Plays left-button and motion events into the X server through XTest. Clicks and slow drags are
 * built from move_to and button, which both wait for the server with XSync. last_button_ is shared
 * by both kinds of drag and by clicks, and keeps button events a hand's time apart across calls.
 */
#include "tests/window/driver/pointer.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace window_driver {
namespace {

// A hand never presses or releases twice in one millisecond; a window
// manager that replays presses to the window may drop one that does.
constexpr auto hand_speed = std::chrono::milliseconds(40);

// Time for the program to take one step, as a hand gives it.
void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace

// Only a reference to the connection is kept, so it must outlive the pointer.
Pointer::Pointer(const XConnection& x) : x_(x) {
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x.get(), &event_base, &error_base, &major, &minor)) {
        throw std::runtime_error("the X server has no XTest extension");
    }
}

void Pointer::move_to(ruler::Point at) {
    XTestFakeMotionEvent(x_.get(), -1, at.x, at.y, CurrentTime);
    XSync(x_.get(), False);
}

void Pointer::button(bool down) {
    // Sleeps only for what is left of the 40 ms, so a double click takes at least 120 ms from
    // first press to last release.
    std::this_thread::sleep_until(last_button_ + hand_speed);
    last_button_ = std::chrono::steady_clock::now();
    XTestFakeButtonEvent(x_.get(), 1, down ? True : False, CurrentTime);
    XSync(x_.get(), False);
}

void Pointer::drag_at_machine_speed(ruler::Point from, const std::vector<ruler::Point>& through,
                                    Sending sending) {
    move_to(from);
    // The wait comes before the press only; going through button() would also put 40 ms before the
    // release.
    std::this_thread::sleep_until(last_button_ + hand_speed);
    const auto sent = [&] {
        // Without the sync the events stay in Xlib's buffer and leave together at the final XSync.
        if (sending == Sending::step_by_step) XSync(x_.get(), False);
    };
    XTestFakeButtonEvent(x_.get(), 1, True, CurrentTime);
    sent();
    for (const ruler::Point at : through) {
        XTestFakeMotionEvent(x_.get(), -1, at.x, at.y, CurrentTime);
        sent();
    }
    XTestFakeButtonEvent(x_.get(), 1, False, CurrentTime);
    XSync(x_.get(), False);
    last_button_ = std::chrono::steady_clock::now();
}

void Pointer::press() { button(true); }

void Pointer::release() { button(false); }

void Pointer::click(ruler::Point at) {
    move_to(at);
    press();
    release();
}

void Pointer::double_click(ruler::Point at) {
    click(at);
    click(at);
}

void Pointer::drag(ruler::Point from, ruler::Point to) {
    move_to(from);
    press();
    pause();
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the steps even: from x 10 to 50 they go 15, 20 and so
        // on, and the eighth lands exactly on `to`.
        move_to({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        pause();
    }
    release();
}

}  // namespace window_driver
