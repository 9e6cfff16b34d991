// The window's position as the program should read it. Moves are answered by
// ConfigureNotify events that may arrive after newer moves were asked for (two
// quick nudges); an answer to an older request must not undo a newer one.
#pragma once

#include <deque>

#include "ruler/pixels.h"

namespace ruler::x11 {

class PositionTracker {
public:
    Point position() const { return position_; }

    // The program asked the server (or the window manager) for this position.
    void requested(Point top_left);
    // A ConfigureNotify placed the window here, in root coordinates.
    void reported(Point top_left);
    // The user moves the window now: what the server reports is the truth.
    void forget_requests();

private:
    Point position_;
    // Asked for and not yet reported, oldest first.
    std::deque<Point> pending_;
};

}  // namespace ruler::x11
