// A cursor theme whose every shape is one clear pixel, for a client whose
// pixels are read back while the pointer rests on it: a headless compositor
// draws the cursor into what it shows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sway_driver {

// Writes the theme into `folder`; returns what a client's environment needs to use it.
std::vector<std::pair<std::string, std::optional<std::string>>> invisible_cursor_theme(
    const std::string& folder);

}  // namespace sway_driver
