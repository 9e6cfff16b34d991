#include "ruler/x11/position_tracker.h"

namespace ruler::x11 {

void PositionTracker::requested(Point top_left, unsigned long serial) {
    position_ = top_left;
    pending_.push_back(serial);
}

// A window manager may place a window elsewhere than asked, so an answer is
// known by its order, never by the position it gives.
void PositionTracker::reported(Point top_left, unsigned long serial, Source source) {
    // Made before the server saw any of our pending requests: older news.
    if (!pending_.empty() && pending_.front() > serial) return;
    switch (source) {
        case Source::server:
            while (!pending_.empty() && pending_.front() <= serial) pending_.pop_front();
            break;
        case Source::window_manager:
            if (!pending_.empty()) pending_.pop_front();
            break;
        case Source::frame:
            break;
    }
    if (pending_.empty()) position_ = top_left;
}

void PositionTracker::forget_requests() { pending_.clear(); }

}  // namespace ruler::x11
