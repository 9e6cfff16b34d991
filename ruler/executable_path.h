// What a program derives from its own executable's path: the name the desktop
// shows, and where the sibling program lies.
#pragma once

#include <string>
#include <string_view>

namespace ruler {

// The taskbar entry of a program: its executable's file name without folder,
// cut at the first full stop, every letter after the first in lower case.
std::string taskbar_name(std::string_view executable_path);

// The file `file_name` (any folder of it dropped) in the folder of
// `executable_path`, written with that path's separator; the bare file name
// when the path has no folder. Only this copy is ever started, so that a
// same-named file in the current folder or on the search path never runs.
std::string beside_executable(std::string_view executable_path, std::string_view file_name);

// "Dropbar.exe" is "Dropbar" where programs carry no suffix.
std::string_view without_exe_suffix(std::string_view file_name);

}  // namespace ruler
