/*
 * Formats each message libwayland logs into one string, where a later message replaces an earlier
 * one until it is taken.
 */
#include "ruler/wayland/library_log.h"

#include <wayland-client.h>

#include <cstdarg>
#include <cstdio>

namespace ruler::wayland {
namespace {

std::string last_message;

void keep(const char* format, va_list arguments) {
    va_list measured;
    // Measuring uses up an argument list, so it works on a copy and the second pass still has the
    // original.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length < 0) return;
    last_message.assign(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(last_message.data(), last_message.size(), format, arguments);
    last_message.pop_back();
    while (!last_message.empty() && last_message.back() == '\n') last_message.pop_back();
}

}  // namespace

void keep_library_messages() { wl_log_set_handler_client(keep); }

std::string take_library_message() {
    std::string taken;
    taken.swap(last_message);
    return taken;
}

}  // namespace ruler::wayland
