// The monitors and heads listed in the data that follows the first 32 bytes
// of a RandR GetMonitors or a Xinerama QueryScreens reply. A reply whose
// counts run past its data lists nothing: what a server did not send is never
// read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ruler/centring_area.h"
#include "ruler/pixels.h"

namespace ruler::x11 {

// `count` monitor infos, each followed by its outputs.
std::vector<Monitor> monitors_in_reply(std::span<const std::byte> data, std::uint32_t count);

std::vector<Rect> heads_in_reply(std::span<const std::byte> data, std::uint32_t count);

}  // namespace ruler::x11
