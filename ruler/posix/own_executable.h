// The running program's own file, as Linux names it.
#pragma once

#include <string>

namespace ruler::posix {

// Throws, saying why, when /proc cannot tell.
std::string own_executable();

}  // namespace ruler::posix
