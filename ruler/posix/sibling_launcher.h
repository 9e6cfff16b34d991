// Starting the other ruler without waiting for it.
#pragma once

#include <string>

namespace ruler::posix {

// Starts the program without waiting, in a session of its own; nothing happens
// when it is not there.
// It inherits none of our descriptors beyond the standard three, no blocked
// signal and no changed signal disposition. SignalEvents reaps it.
void start_program(const std::string& path);

}  // namespace ruler::posix
