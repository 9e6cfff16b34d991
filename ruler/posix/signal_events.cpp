#include "ruler/posix/signal_events.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruler::posix {
namespace {

constexpr int ending_signals[] = {SIGHUP, SIGINT, SIGTERM};

// The pipe's writing end while a SignalEvents lives.
std::atomic<int> ending_pipe{-1};

// Asked to end, a loop stuck on a server that stopped answering meanwhile
// is not waited for.
void end_after_grace(int) { _exit(0); }

void on_ending_signal(int) {
    const int pipe = ending_pipe.load();
    if (pipe < 0) _exit(0);
    const int saved = errno;
    const char byte = 0;
    if (write(pipe, &byte, 1) < 0) {
        // Full: the loop has a byte to read already.
    }
    alarm(1);
    errno = saved;
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The libraries' reads and writes go on; their waits look again.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

void end_on_signals() {
    sigset_t set;
    sigemptyset(&set);
    handle(SIGALRM, end_after_grace);
    sigaddset(&set, SIGALRM);
    for (const int signal : ending_signals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;
        handle(signal, on_ending_signal);
        sigaddset(&set, signal);
    }
    // A mask inherited from whoever started the ruler would hold them back,
    // and the alarms that bound a wait.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

SignalEvents::SignalEvents() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) fail("cannot block SIGCHLD");
    children_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (children_ < 0) fail("cannot open a signalfd");
    if (pipe2(ending_, O_CLOEXEC | O_NONBLOCK) != 0) fail("cannot open a pipe");
    events_ = epoll_create1(EPOLL_CLOEXEC);
    if (events_ < 0) fail("cannot open an epoll");
    for (const int source : {children_, ending_[0]}) {
        epoll_event readable{};
        readable.events = EPOLLIN;
        readable.data.fd = source;
        if (epoll_ctl(events_, EPOLL_CTL_ADD, source, &readable) != 0) fail("cannot poll signals");
    }
    ending_pipe = ending_[1];
}

SignalEvents::~SignalEvents() {
    ending_pipe = -1;
    for (const int fd : {events_, ending_[0], ending_[1], children_}) close(fd);
}

bool SignalEvents::take() {
    bool end = false;
    char bytes[16];
    // A closed terminal ends the ruler as quietly as a request to end.
    while (read(ending_[0], bytes, sizeof bytes) > 0) end = true;
    signalfd_siginfo info{};
    while (read(children_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    // Signals of several children may have merged into one.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return end;
}

}  // namespace ruler::posix
