// libwayland's own messages, kept for the ruler's one line instead of printed
// on a line of their own.
#pragma once

#include <string>

namespace ruler::wayland {

void keep_library_messages();

// The last message kept, without its newline, then forgotten; empty if none.
std::string take_library_message();

}  // namespace ruler::wayland
