// The window's position as the program should read it: the latest word of the
// server or the window manager, except while moves the program asked for are
// still unanswered (two quick nudges), when it is the newest of those.
#pragma once

#include <deque>

#include "ruler/pixels.h"

namespace ruler::x11 {

class PositionTracker {
public:
    // Who placed the window where a ConfigureNotify says it is.
    enum class Source {
        // The server itself: the notice follows every request it had seen.
        server,
        // A window manager, which answers each request it handles with one notice, in order.
        window_manager,
        // The server, inside a window manager's frame: answers none of our requests.
        frame,
    };

    Point position() const { return position_; }

    // The program asked the server (or the window manager) to move or resize the window
    // to this position, in the request numbered `serial`.
    void requested(Point top_left, unsigned long serial);
    // A ConfigureNotify placed the window here, in root coordinates; `serial` is the
    // last request the server had seen when it made the notice.
    void reported(Point top_left, unsigned long serial, Source source);
    // The user moves the window now: what is reported from here on is the truth.
    void forget_requests();

private:
    Point position_;
    // Serials of the requests not yet answered, oldest first.
    std::deque<unsigned long> pending_;
};

}  // namespace ruler::x11
