#include "ruler/wayland/library_log.h"

#include <wayland-client.h>

#include <cstdarg>
#include <cstdio>

namespace ruler::wayland {
namespace {

std::string last_message;

void keep(const char* format, va_list arguments) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    last_message = text;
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
