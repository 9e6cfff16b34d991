#include "ruler/posix/signal_events.h"

#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruler::posix {
namespace {

constexpr int ending_signals[] = {SIGHUP, SIGINT, SIGTERM};

void end_at_once(int) { _exit(0); }

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending_signals) sigaddset(&set, signal);
    sigaddset(&set, SIGCHLD);
    return set;
}

}  // namespace

void end_at_once_on_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending_signals) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = end_at_once;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(signal, &action, nullptr);
        sigaddset(&set, signal);
    }
    // A mask inherited from whoever started the ruler would hold them back.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

SignalEvents::SignalEvents() {
    const sigset_t set = handled_signals();
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) {
        throw std::runtime_error(std::string("cannot block signals: ") + std::strerror(errno));
    }
    fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd_ < 0) {
        throw std::runtime_error(std::string("cannot open a signalfd: ") + std::strerror(errno));
    }
}

SignalEvents::~SignalEvents() { close(fd_); }

bool SignalEvents::take() {
    bool end = false;
    signalfd_siginfo info{};
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        // A closed terminal ends the ruler as quietly as a request to end.
        if (info.ssi_signo != SIGCHLD) end = true;
    }
    // Signals of several children may have merged into one.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return end;
}

}  // namespace ruler::posix
