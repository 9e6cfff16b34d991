// A program started for a test: its own environment and working folder, no
// descriptor beyond the standard three and those asked for, its standard
// error kept for reading, killed if the test leaves it running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window_driver {

struct LaunchOptions {
    std::vector<std::string> argv;  // argv[0]: the program, found on PATH without a slash
    // Variables to set; a variable with no value is removed.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    std::string working_directory;  // empty: the test's own
    // Descriptors of ours the program gets, each under the number given.
    std::vector<std::pair<int, int>> descriptors;
};

struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;
    int signal = 0;
    bool core_dumped = false;
};

class ChildProcess {
public:
    // Throws when the program cannot be started.
    explicit ChildProcess(const LaunchOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void send_signal(int signal);
    // How it ended, if it did within `timeout`.
    std::optional<ExitStatus> wait_for_exit(std::chrono::milliseconds timeout);
    // Everything it wrote to standard error so far.
    std::string error_output() const;

private:
    pid_t pid_ = 0;
    std::optional<ExitStatus> status_;
    std::string error_file_;
};

// The environment of this process with `changes` applied in order, as execve
// takes it.
std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes);

}  // namespace window_driver
