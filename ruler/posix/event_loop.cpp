/*
 * Runs the program's event loop on one thread, waiting with poll on the display connection and the
 * signal descriptor together. A turn handles display events, paints what is due, sends requests,
 * waits, and then looks at the signals. A signal does not leave the loop directly: it asks the
 * window to end, and the loop stops once the window reports itself closed.
 */
#include "ruler/posix/event_loop.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruler::posix {

int run_event_loop(DisplayEvents& display, PosixWindow& window, SignalEvents& signals) {
    pollfd sources[2] = {{display.descriptor(), POLLIN, 0}, {signals.fd(), POLLIN, 0}};
    for (;;) {
        display.dispatch();
        // Checked between handling events and painting, because an event may just have closed the
        // window and there is then nothing left to paint.
        if (window.closed()) break;
        window.update();
        // -1 blocks until something arrives; 0 merely looks at the descriptors, so events already
        // queued are handled without delay while signals still get their turn.
        const int wait = display.flush_before_wait() ? -1 : 0;
        // A poll that fails does not report fresh results, so after an interrupted wait the last
        // turn's flags would otherwise be read again.
        for (pollfd& source : sources) source.revents = 0;
        if (poll(sources, 2, wait) < 0 && errno != EINTR) {
            display.after_wait(false);
            throw std::runtime_error(std::string("waiting for events failed: ") +
                                     std::strerror(errno));
        }
        // Any flag counts, not just POLLIN: poll also reports POLLERR and POLLHUP unasked, and the
        // display has to learn of those too.
        display.after_wait(sources[0].revents != 0);
        if ((sources[1].revents & POLLIN) && signals.take()) window.end_requested();
    }
    return 0;
}

}  // namespace ruler::posix
