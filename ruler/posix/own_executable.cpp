/*
 * Asks Linux for the running program's path by reading the /proc/self/exe link, and throws with
 * the system's reason when that yields nothing.
 */
#include "ruler/posix/own_executable.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace ruler::posix {

std::string own_executable() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        throw std::runtime_error(std::string("cannot read /proc/self/exe: ") +
                                 std::strerror(errno));
    }
    // readlink writes no terminating null, so the length it returned bounds the string.
    return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace ruler::posix
