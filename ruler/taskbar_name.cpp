/*
 * Cuts the name out of the path, then lowers it in place: "/opt/PixelRULER.v2.exe" gives
 * "Pixelruler".
 */
#include "ruler/taskbar_name.h"

#include <cctype>

namespace ruler {

std::string taskbar_name(std::string_view executable_path) {
    const auto slash = executable_path.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executable_path : executable_path.substr(slash + 1);
    // Without a full stop, find returns npos and the whole name stays.
    name = name.substr(0, name.find('.'));
    std::string result(name);
    for (std::size_t i = 1; i < result.size(); ++i) {
        result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
    }
    return result;
}

}  // namespace ruler
