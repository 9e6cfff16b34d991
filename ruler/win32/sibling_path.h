// Where the sibling program is looked for: beside the running one, nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace ruler::win32 {

// `file_name` in the folder of `executable_path`; the bare name when the path
// has no folder.
std::string beside_executable(std::string_view executable_path, std::string_view file_name);

}  // namespace ruler::win32
