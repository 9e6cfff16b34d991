/*
 * Cuts the path after its last slash or backslash and appends the name: C:\apps\a.exe with b.exe
 * gives C:\apps\b.exe.
 */
#include "ruler/win32/sibling_path.h"

namespace ruler::win32 {

std::string beside_executable(std::string_view executable_path, std::string_view file_name) {
    const auto separator = executable_path.find_last_of("\\/");
    if (separator == std::string_view::npos) return std::string(file_name);
    std::string path(executable_path.substr(0, separator + 1));
    path += file_name;
    return path;
}

}  // namespace ruler::win32
