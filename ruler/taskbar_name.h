#pragma once

#include <string>
#include <string_view>

namespace ruler {

// The taskbar entry of a program: its executable's file name without folder,
// cut at the first full stop, every letter after the first in lower case.
std::string taskbar_name(std::string_view executable_path);

}  // namespace ruler
