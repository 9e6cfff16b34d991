// A round trip that does not wait on a silent compositor for ever.
#pragma once

#include <wayland-client.h>

#include <chrono>

namespace ruler::wayland {

enum class Answer { given, silent, connection_failed };

// Sends what is queued and dispatches what arrives until the compositor has
// answered all of it, or `deadline` has passed.
Answer roundtrip_until(wl_display* display, std::chrono::steady_clock::time_point deadline);

}  // namespace ruler::wayland
