#include "ruler/x11/position_tracker.h"

#include <algorithm>

namespace ruler::x11 {

void PositionTracker::requested(Point top_left) {
    position_ = top_left;
    pending_.push_back(top_left);
}

// Answers come in the order of the requests. A position no pending request
// asked for, while some are pending, is older news than those requests.
void PositionTracker::reported(Point top_left) {
    if (pending_.empty()) {
        position_ = top_left;
        return;
    }
    const auto answered = std::find(pending_.begin(), pending_.end(), top_left);
    if (answered == pending_.end()) return;
    pending_.erase(pending_.begin(), answered + 1);
}

void PositionTracker::forget_requests() { pending_.clear(); }

}  // namespace ruler::x11
