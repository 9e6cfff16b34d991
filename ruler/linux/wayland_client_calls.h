// libwayland-client, loaded only when a compositor is named. Every call the
// Wayland backend makes of it, the protocol headers' inline requests included,
// is listed in wayland_client_calls.cpp: a new one is added there.
#pragma once

#include "ruler/linux/client_library.h"

namespace ruler::client_libraries {

ClientLibrary& wayland_client();

}  // namespace ruler::client_libraries
