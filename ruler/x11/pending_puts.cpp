/*
 * Remembers each drawn area with its request serial until the server is known to have handled it.
 */
#include "ruler/x11/pending_puts.h"

#include <algorithm>

namespace ruler::x11 {

void PendingPuts::sent(Rect area, unsigned long serial) {
    if (!area.empty()) puts_.push_back({area, serial});
}

void PendingPuts::done_up_to(unsigned long serial) {
    std::erase_if(puts_, [&](const Put& put) { return put.serial <= serial; });
}

bool PendingPuts::redraws(Rect lost, unsigned long serial) const {
    return std::any_of(puts_.begin(), puts_.end(), [&](const Put& put) {
        // One put must cover `lost` entirely; two covering half each do not count.
        return put.serial > serial && put.area.intersect(lost) == lost;
    });
}

}  // namespace ruler::x11
