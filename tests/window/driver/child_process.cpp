/*
 * Starts a program through posix_spawnp and follows it until it is reaped. The constructor lines
 * up descriptors, folder, arguments and environment, and sends the child's standard error to a
 * temporary file that error_output reads back. status_ is the shared state: it stays empty until
 * wait_for_exit reaps the child, and once set it stops further signals and waits. The destructor
 * ends a child not yet reaped and removes the file.
 */
#include "tests/window/driver/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace window_driver {
namespace {

// The pointers lead into the caller's strings, so that vector must stay alive and unchanged while
// they are used. The null at the end marks where the list stops for exec.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string make_error_file() {
    std::string path = "/tmp/window-driver-stderr-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("cannot create a file for a child's standard error");
    close(fd);
    return path;
}

}  // namespace

std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        bool changed = false;
        for (const auto& change : changes) changed = changed || change.first == name;
        if (!changed) result.push_back(variable);
    }
    // A later change of a variable overrides an earlier one.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const auto later = std::find_if(change + 1, changes.end(), [&](const auto& other) {
            return other.first == change->first;
        });
        // Only the last change of a name counts: A=1 followed by A without a value leaves A out,
        // since its first entry finds a later one and its last has no value.
        if (later == changes.end() && change->second) {
            result.push_back(change->first + "=" + *change->second);
        }
    }
    return result;
}

ChildProcess::ChildProcess(const LaunchOptions& options) : error_file_(make_error_file()) {
    if (options.argv.empty()) throw std::invalid_argument("no program to start");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, error_file_.c_str(), O_WRONLY | O_TRUNC, 0);
    int first_unused = 3;
    for (const auto& [ours, theirs] : options.descriptors) {
        posix_spawn_file_actions_adddup2(&actions, ours, theirs);
        // With descriptors {{7, 3}}, 7 is copied to 3 and first_unused becomes 4. The closing
        // action is added after the copies because actions run in the order they were added.
        first_unused = std::max(first_unused, theirs + 1);
    }
    // Nothing else this process holds, or inherited, reaches the program.
    posix_spawn_file_actions_addclosefrom_np(&actions, first_unused);
    if (!options.working_directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, options.working_directory.c_str());
    }
    // exec takes writable strings, so copies are made; they must outlive the spawn call below.
    std::vector<std::string> argv = options.argv;
    std::vector<std::string> envp = environment_with(options.environment);
    auto argv_pointers = pointers_to(argv);
    auto envp_pointers = pointers_to(envp);
    const int error = posix_spawnp(&pid_, argv[0].c_str(), &actions, nullptr, argv_pointers.data(),
                                   envp_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // The destructor does not run when a constructor throws, so the file is removed here.
        unlink(error_file_.c_str());
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    // A set status_ means the child was reaped and the system may have given its number to another
    // process, so it must not be signalled.
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    unlink(error_file_.c_str());
}

void ChildProcess::send_signal(int signal) {
    if (!status_) kill(pid_, signal);
}

std::optional<ExitStatus> ChildProcess::wait_for_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int raw = 0;
        // WNOHANG returns 0 while the child runs, so this polls every 10 ms. The deadline is
        // checked after it, so even a zero timeout looks once.
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            // Exit code 3 gives {true, 3, 0, false}; death by SIGKILL gives {false, 0, 9, false}.
            status_ = ExitStatus{WIFEXITED(raw), WIFEXITED(raw) ? WEXITSTATUS(raw) : 0,
                                 WIFSIGNALED(raw) ? WTERMSIG(raw) : 0,
                                 WIFSIGNALED(raw) && WCOREDUMP(raw)};
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

std::string ChildProcess::error_output() const {
    std::ifstream file(error_file_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace window_driver
