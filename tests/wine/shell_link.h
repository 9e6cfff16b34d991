// What a Windows shortcut (.lnk) points at, read from the file itself as the
// shell link format lays it out, without asking Windows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ruler::window_tests {

struct ShellLink {
    std::string target;         // the local path of the file it starts
    std::string icon_location;  // empty: the target's own icon
    int icon_index = 0;
};

// nullopt when the file is no shortcut or names no local target.
std::optional<ShellLink> read_shell_link(const std::filesystem::path& file);

}  // namespace ruler::window_tests
