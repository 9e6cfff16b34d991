// The icon of the program a build-host tool is asked about, by its lower-case name.
#pragma once

#include <optional>
#include <string_view>

#include "dropbar/program_art.h"
#include "spanbar/program_art.h"

namespace ruler_tools {

inline std::optional<ruler::Bitmap> named_program_icon(std::string_view name) {
    if (name == "spanbar") return spanbar::program_icon();
    if (name == "dropbar") return dropbar::program_icon();
    return std::nullopt;
}

}  // namespace ruler_tools
