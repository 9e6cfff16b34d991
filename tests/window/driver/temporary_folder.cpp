/*
 * Ties a directory's life to an object, through mkdtemp and remove_all.
 */
#include "tests/window/driver/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace window_driver {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in place, leaving the real name in pattern.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal must not throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace window_driver
