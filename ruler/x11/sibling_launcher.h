// Starting the other ruler: only the file beside the running executable, so a
// same-named file in the current folder or on PATH never runs.
#pragma once

#include <string>

namespace ruler::x11 {

// The sibling's file for the bare Windows name the core asks for:
// "Dropbar.exe" beside "/opt/rulers/Spanbar" is "/opt/rulers/Dropbar".
std::string sibling_path(const std::string& own_executable, const std::string& file_name);

// Starts the program without waiting; nothing happens when it is not there.
// It inherits none of our descriptors beyond the standard three, no blocked
// signal and no changed signal disposition. SignalEvents reaps it.
void start_program(const std::string& path);

}  // namespace ruler::x11
