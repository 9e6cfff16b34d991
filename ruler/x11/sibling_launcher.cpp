/*
 * Turns a bare program name into a path beside the running executable, and spawns that path with
 * signal handling reset.
 */
#include "ruler/x11/sibling_launcher.h"

#include <spawn.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace ruler::x11 {

std::string sibling_path(const std::string& own_executable, const std::string& file_name) {
    const auto slash = own_executable.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : own_executable.substr(0, slash);
    // Without a separator `npos + 1` wraps to 0 and keeps the whole name; "a\b.exe" leaves
    // "b.exe".
    std::string name = file_name.substr(file_name.find_last_of("/\\") + 1);
    const std::string windows_suffix = ".exe";
    // A name that is only ".exe" stays as it is, since cutting it would leave the folder itself.
    if (name.size() > windows_suffix.size() && name.ends_with(windows_suffix)) {
        name.resize(name.size() - windows_suffix.size());
    }
    return folder + "/" + name;
}

void start_program(const std::string& path) {
    if (access(path.c_str(), X_OK) != 0) return;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    // Blocked and ignored signals both survive an exec, so the mask needs emptying as well as the
    // dispositions.
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags the spawn ignores both sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    // Like the shell on Windows, a failed start is not the ruler's business.
    posix_spawn(&child, path.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
}

}  // namespace ruler::x11
