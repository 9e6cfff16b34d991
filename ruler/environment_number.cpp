#include "ruler/environment_number.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

namespace ruler {
namespace {

// No cursor theme draws larger, nor does an output scale further.
constexpr int largest_cursor = 256;
constexpr int largest_scale = 16;
constexpr int usual_cursor = 24;

}  // namespace

std::optional<int> environment_number(const char* text, int least, int most) {
    if (!text || !*text) return std::nullopt;
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (stop != end) return std::nullopt;
    // Out of range, the digits still say which way.
    if (error == std::errc::result_out_of_range) {
        if (*text == '-') return std::nullopt;
        return most;
    }
    if (error != std::errc{} || value < least) return std::nullopt;
    return std::min(value, most);
}

int cursor_pixel_size(const char* xcursor_size, int scale) {
    const int size = environment_number(xcursor_size, 1, largest_cursor).value_or(usual_cursor);
    return size * std::clamp(scale, 1, largest_scale);
}

}  // namespace ruler
