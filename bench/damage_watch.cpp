/*
 * Subscribes to damage on the root window and turns the resulting X events into times. Both public
 * waits run the same loop, which drains the queue, restarts the quiet period after a drawing and
 * otherwise sleeps on the connection. Draining discards other events too, so the display's queue
 * cannot be shared with code that needs them.
 */
#include "bench/damage_watch.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace bench {

DamageWatch::DamageWatch(Display* display) : display_(display) {
    int error_base = 0;
    if (!XDamageQueryExtension(display, &event_base_, &error_base)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Drawing into any window lands on the screen, which the root's damage covers.
    damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    // Waits until the server has handled the request, so that drawing after construction is
    // reported.
    XSync(display, False);
}

DamageWatch::~DamageWatch() {
    XDamageDestroy(display_, damage_);
    XSync(display_, False);
}

bool DamageWatch::drawn() {
    bool any = false;
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        any = any || event.type == event_base_ + XDamageNotify;
    }
    return any;
}

std::optional<Clock::time_point> DamageWatch::last_drawing(std::chrono::milliseconds quiet,
                                                           Clock::time_point deadline) {
    return watch(quiet, deadline, true);
}

void DamageWatch::settle(std::chrono::milliseconds quiet, Clock::time_point deadline) {
    watch(quiet, deadline, false);
}

std::optional<Clock::time_point> DamageWatch::watch(std::chrono::milliseconds quiet,
                                                    Clock::time_point deadline, bool await_first) {
    std::optional<Clock::time_point> last;
    Clock::time_point since = Clock::now();
    for (;;) {
        if (drawn()) last = since = Clock::now();
        const Clock::time_point now = Clock::now();
        // Quiet counts from the first drawing: a slow start is not a quiet one.
        const bool waiting = await_first && !last;
        // With a quiet of 300 ms, a drawing heard at 1000 ms sets the end to 1300; another at 1200
        // moves it to 1500, but never past the deadline.
        const Clock::time_point until = waiting ? deadline : std::min(since + quiet, deadline);
        if (now >= until) return last;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // The count is cut to whole milliseconds; the extra one keeps a remaining 0.4 ms from
        // becoming a zero timeout and a busy loop.
        poll(&connection, 1, static_cast<int>(wait.count()) + 1);
    }
}

}  // namespace bench
