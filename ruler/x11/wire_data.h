// A protocol structure read from the bytes a server sent, where it may stand
// unaligned; none when the bytes are fewer than it takes.
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

namespace ruler::x11 {

template <class Wire>
std::optional<Wire> wire_at(std::span<const std::byte> data) {
    if (data.size() < sizeof(Wire)) return std::nullopt;
    Wire wire;
    std::memcpy(&wire, data.data(), sizeof wire);
    return wire;
}

}  // namespace ruler::x11
