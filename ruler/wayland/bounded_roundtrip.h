// A round trip that does not wait on a silent compositor for ever.
#pragma once

#include <wayland-client.h>

#include "ruler/posix/server_answer.h"

namespace ruler::wayland {

enum class Answer { given, silent, connection_failed };

// Sends what is queued and dispatches what arrives until the compositor has
// answered all of it, or the bound has passed.
Answer roundtrip_within(wl_display* display, const posix::BoundTimer& bound);

}  // namespace ruler::wayland
