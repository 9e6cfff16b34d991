// The parts of the face sent to the server in requests it may not have done
// yet. An expose reports the serial of the last request done before the loss:
// a part sent in a later request is drawn again by it and needs no resend.
#pragma once

#include <vector>

#include "ruler/pixels.h"

namespace ruler::x11 {

class PendingPuts {
public:
    void sent(Rect area, unsigned long serial);
    // Any event's serial: the requests up to it are done.
    void done_up_to(unsigned long serial);
    // Whether `lost`, exposed after the request `serial`, is redrawn by a later put.
    bool redraws(Rect lost, unsigned long serial) const;

private:
    struct Put {
        Rect area;
        unsigned long serial;
    };
    std::vector<Put> puts_;
};

}  // namespace ruler::x11
