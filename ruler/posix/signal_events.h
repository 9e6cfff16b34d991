// SIGHUP, SIGINT, SIGTERM and SIGCHLD as a descriptor the main loop polls, so
// nothing runs inside a signal handler.
#pragma once

namespace ruler::posix {

// Until a SignalEvents takes them, SIGHUP, SIGINT and SIGTERM end the ruler at
// once with status 0: at its start it may wait on a server that never
// answers, and there is nothing to close yet. One ignored by whoever started
// the ruler stays ignored.
void end_at_once_on_signals();

class SignalEvents {
public:
    // Blocks the four signals and opens a close-on-exec signalfd for them.
    SignalEvents();
    ~SignalEvents();
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

    int fd() const { return fd_; }
    // Takes what arrived and reaps ended children, so a started sibling never
    // stays a zombie. True when the program is asked to end.
    bool take();

private:
    int fd_;
};

}  // namespace ruler::posix
