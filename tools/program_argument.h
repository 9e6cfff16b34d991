// The program a build-host tool is asked about, by its lower-case name.
#pragma once

#include <optional>
#include <string_view>

#include "ruler/buttons/glyph_strips.h"

namespace ruler_tools {

inline std::optional<ruler::Program> program_argument(std::string_view name) {
    if (name == "spanbar") return ruler::Program::Spanbar;
    if (name == "dropbar") return ruler::Program::Dropbar;
    return std::nullopt;
}

}  // namespace ruler_tools
