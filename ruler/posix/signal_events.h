// SIGHUP, SIGINT, SIGTERM and SIGCHLD as a descriptor the main loop polls:
// a handler only wakes the loop. The ending signals are never blocked, so that
// a ruler waiting on a server that has stopped answering still hears them.
#pragma once

namespace ruler::posix {

// From here on SIGHUP, SIGINT and SIGTERM end the ruler with status 0: at
// once while no SignalEvents lives (at the start, where it may wait on a
// server that never answers, and at the end, where nothing is left to do);
// while one lives, through its descriptor, or after a second if the loop
// does not end by then. One ignored by whoever started the ruler stays
// ignored.
void end_on_signals();

class SignalEvents {
public:
    // Blocks SIGCHLD and opens close-on-exec descriptors for the four signals.
    SignalEvents();
    ~SignalEvents();
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

    int fd() const { return events_; }
    // Takes what arrived and reaps ended children, so a started sibling never
    // stays a zombie. True when the program is asked to end.
    bool take();

private:
    int children_;   // a signalfd
    int ending_[2];  // a pipe the handler writes to
    int events_;     // an epoll of both
};

}  // namespace ruler::posix
