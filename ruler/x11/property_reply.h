// A GetProperty reply as it came over the wire, atoms as the wire has them. Items its data does not
// hold are never read: a reply whose count runs past its data holds none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ruler::x11 {

struct PropertyReply {
    std::uint32_t type = 0;
    int format = 0;
    std::span<const std::byte> items;  // as many as the reply counts
};

std::optional<PropertyReply> property_in_reply(std::span<const std::byte> reply);

// The first item of a property of 32-bit items of `type`.
std::optional<std::uint32_t> first_item(std::span<const std::byte> reply, std::uint32_t type);

// A property of 8-bit items of `type` as text; empty otherwise.
std::string text_items(std::span<const std::byte> reply, std::uint32_t type);

}  // namespace ruler::x11
