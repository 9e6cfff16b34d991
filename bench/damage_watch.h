// Hears every drawing on an X server's screen through the DAMAGE extension,
// so that a benchmark knows when the pixels stop changing without reading
// them back.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>

#include "bench/bench_clock.h"

namespace bench {

class DamageWatch {
public:
    // Throws when the server has no DAMAGE extension.
    explicit DamageWatch(Display* display);
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // Waits for a drawing, then until nothing has been drawn for `quiet`, at
    // most until `deadline`; the time of the last drawing heard, none when
    // nothing was drawn.
    std::optional<Clock::time_point> last_drawing(std::chrono::milliseconds quiet,
                                                  Clock::time_point deadline);
    // Waits until nothing has been drawn for `quiet`, counted from now.
    void settle(std::chrono::milliseconds quiet, Clock::time_point deadline);

private:
    std::optional<Clock::time_point> watch(std::chrono::milliseconds quiet,
                                           Clock::time_point deadline, bool await_first);
    // Takes the queued events; true when one of them was a drawing.
    bool drawn();

    Display* display_;
    int event_base_ = 0;
    Damage damage_ = None;
};

}  // namespace bench
