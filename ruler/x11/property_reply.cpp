/*
 * Checks a reply's header and item count in one parser, on which both typed readers rest; the
 * parsed items are a view into the caller's bytes, which must outlive them.
 */
#include "ruler/x11/property_reply.h"

#include "ruler/x11/wire_data.h"

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>

namespace ruler::x11 {

// The data is taken to start `sizeof *head` bytes in, so padding in the struct would shift every
// item.
static_assert(sizeof(xGetPropertyReply) == sz_xGetPropertyReply);

std::optional<PropertyReply> property_in_reply(std::span<const std::byte> reply) {
    const auto head = wire_at<xGetPropertyReply>(reply);
    if (!head) return std::nullopt;
    // An absent property has format 0, which is still a valid reply.
    if (head->format != 8 && head->format != 16 && head->format != 32) {
        return PropertyReply{head->propertyType, head->format, {}};
    }
    const auto data = reply.subspan(sizeof *head);
    // Widened before multiplying so that a large count cannot wrap: 3 items of format 16 take 6
    // bytes.
    const std::uint64_t bytes = std::uint64_t{head->nItems} * (head->format / 8);
    if (bytes > data.size()) return std::nullopt;
    return PropertyReply{head->propertyType, head->format, data.first(bytes)};
}

std::optional<std::uint32_t> first_item(std::span<const std::byte> reply, std::uint32_t type) {
    const auto property = property_in_reply(reply);
    if (!property || property->type != type || property->format != 32) return std::nullopt;
    return wire_at<std::uint32_t>(property->items);
}

std::string text_items(std::span<const std::byte> reply, std::uint32_t type) {
    const auto property = property_in_reply(reply);
    if (!property || property->type != type || property->format != 8) return {};
    return {reinterpret_cast<const char*>(property->items.data()), property->items.size()};
}

}  // namespace ruler::x11
