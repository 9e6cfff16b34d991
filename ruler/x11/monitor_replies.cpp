/*
 * Walks the records of a reply by cutting each one off the front of a shrinking span, so that
 * every step is checked against what is left. One short record discards the whole list, not just
 * the rest.
 */
#include "ruler/x11/monitor_replies.h"

#include <X11/Xmd.h>
#include <X11/extensions/panoramiXproto.h>
#include <X11/extensions/randrproto.h>

#include "ruler/x11/wire_data.h"

namespace ruler::x11 {
namespace {

// The walks step by sizeof, which must therefore be the size on the wire, without padding.
static_assert(sizeof(xRRMonitorInfo) == sz_xRRMonitorInfo);
static_assert(sizeof(xXineramaScreenInfo) == sz_XineramaScreenInfo);

}  // namespace

std::vector<Monitor> monitors_in_reply(std::span<const std::byte> data, std::uint32_t count) {
    std::vector<Monitor> monitors;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto info = wire_at<xRRMonitorInfo>(data);
        if (!info) return {};
        data = data.subspan(sizeof *info);
        // The outputs are skipped unread: a monitor with two takes 24 + 2 * 4 = 32 bytes.
        const std::size_t outputs = std::size_t{info->noutput} * sizeof(CARD32);
        if (data.size() < outputs) return {};
        data = data.subspan(outputs);
        monitors.push_back(
            {Rect::at({info->x, info->y}, {info->width, info->height}), info->primary != 0});
    }
    return monitors;
}

std::vector<Rect> heads_in_reply(std::span<const std::byte> data, std::uint32_t count) {
    std::vector<Rect> heads;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto head = wire_at<xXineramaScreenInfo>(data);
        if (!head) return {};
        data = data.subspan(sizeof *head);
        heads.push_back(Rect::at({head->x_org, head->y_org}, {head->width, head->height}));
    }
    return heads;
}

}  // namespace ruler::x11
