// How long a ruler waits for a display server's first answers: a server that
// stays silent longer (a hung one, a stalled forwarded display) is given up,
// one that answers slowly is waited for.
#pragma once

#include <chrono>
#include <string>

namespace ruler::posix {

inline constexpr std::chrono::seconds server_answer_bound{5};

// What a line says of a server that stayed silent.
std::string silent_for_the_bound();

// The bound as a descriptor that becomes readable once it has passed, for a
// wait to poll beside the server's: reading a clock instead would map more of
// libc at every start.
class BoundTimer {
public:
    BoundTimer();
    ~BoundTimer();
    BoundTimer(const BoundTimer&) = delete;
    BoundTimer& operator=(const BoundTimer&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// For library calls that take no timeout (Xlib's): unless the deadline is
// destroyed within the bound, the process ends with `line` on standard error
// and status 1. A thread to wait on instead would cost every start its stack,
// its heap and more of libc.
class AnswerDeadline {
public:
    explicit AnswerDeadline(std::string line);
    ~AnswerDeadline();
    AnswerDeadline(const AnswerDeadline&) = delete;
    AnswerDeadline& operator=(const AnswerDeadline&) = delete;

private:
    std::string line_;
};

}  // namespace ruler::posix
