#include "ruler/posix/server_answer.h"

#include <fcntl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace ruler::posix {
namespace {

// What the alarm says, and where: standard error as it was when the deadline
// began, since a library's own lines may be taken meanwhile.
const char* said_at_alarm = nullptr;
std::size_t said_length = 0;
int said_to = -1;
struct sigaction alarm_before {};

void on_alarm(int) {
    if (write(said_to, said_at_alarm, said_length) < 0) {
        // Nowhere left to say it: the status still does.
    }
    _exit(1);
}

}  // namespace

std::string silent_for_the_bound() {
    return "did not answer within " + std::to_string(server_answer_bound.count()) + " s";
}

BoundTimer::BoundTimer() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC)) {
    if (fd_ < 0)
        throw std::runtime_error(std::string("cannot open a timer: ") + std::strerror(errno));
    itimerspec bound{};
    bound.it_value.tv_sec = server_answer_bound.count();
    timerfd_settime(fd_, 0, &bound, nullptr);
}

BoundTimer::~BoundTimer() { close(fd_); }

AnswerDeadline::AnswerDeadline(std::string line) : line_(std::move(line) + "\n") {
    said_at_alarm = line_.data();
    said_length = line_.size();
    said_to = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    struct sigaction action {};
    action.sa_handler = on_alarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, &alarm_before);
    alarm(static_cast<unsigned>(server_answer_bound.count()));
}

AnswerDeadline::~AnswerDeadline() {
    alarm(0);
    sigaction(SIGALRM, &alarm_before, nullptr);
    if (said_to >= 0) close(said_to);
    said_to = -1;
}

}  // namespace ruler::posix
