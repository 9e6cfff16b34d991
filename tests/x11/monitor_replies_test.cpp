// The monitors and heads read from the data of RandR's and Xinerama's
// replies, and what a reply that claims more than it carries reads as.
#include "ruler/x11/monitor_replies.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// After gtest: X's macros would break its names.
#include <X11/Xmd.h>
#include <X11/extensions/panoramiXproto.h>
#include <X11/extensions/randrproto.h>

namespace ruler::x11 {
namespace {

// Copies the struct's bytes as they lie in memory, so it suits only plain structs and integers
// without pointers, such as the protocol's own.
template <typename Wire>
void append(std::vector<std::byte>& data, const Wire& wire) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&wire);
    data.insert(data.end(), bytes, bytes + sizeof wire);
}

struct SentMonitor {
    Monitor monitor;
    // Both the count written into the info and the number of output ids that follow it.
    int outputs = 0;
};

// Each monitor's info, then its outputs, as a server sends them.
std::vector<std::byte> monitors_data(const std::vector<SentMonitor>& sent) {
    std::vector<std::byte> data;
    CARD32 output = 0x40;
    for (const SentMonitor& s : sent) {
        // Zeroed first, so the fields not set below are sent as 0 and not as stray bytes.
        xRRMonitorInfo info{};
        info.primary = s.monitor.primary;
        info.noutput = s.outputs;
        info.x = s.monitor.area.left;
        info.y = s.monitor.area.top;
        // Rect holds edges while the wire holds sizes: above_left, from -1280 to 0 and from -200
        // to 824, is sent as 1280 by 1024.
        info.width = s.monitor.area.width();
        info.height = s.monitor.area.height();
        append(data, info);
        // Four bytes for each output. A reader that steps over the info alone would take these ids
        // for the start of the next monitor.
        for (int i = 0; i < s.outputs; ++i) append(data, output++);
    }
    return data;
}

constexpr Monitor left_primary{{0, 0, 1024, 1080}, true};
constexpr Monitor right{{1024, 0, 2944, 1080}, false};
constexpr Monitor above_left{{-1280, -200, 0, 824}, false};

struct MonitorsCase {
    const char* name;
    std::vector<SentMonitor> sent;
    // The count handed to the reader, chosen apart from sent so that the two can disagree.
    std::uint32_t count;
    std::size_t cut;  // bytes missing from the end
    std::vector<Monitor> expected;
};

// A short reply gives nothing at all, not the monitors that did arrive. Cutting 4 bytes removes
// only the second output id of the last monitor, yet the complete first monitor is not returned
// either. Bytes beyond the counted monitors are ignored.
TEST(MonitorsInReply, ReadsEachMonitorPastItsOutputsAndNothingFromAShortReply) {
    const MonitorsCase cases[] = {
        {"outputs between the monitors",
         {{left_primary, 2}, {right, 1}},
         2,
         0,
         {left_primary, right}},
        {"a monitor left of and above the origin", {{above_left, 1}}, 1, 0, {above_left}},
        {"a monitor without outputs", {{right, 0}, {left_primary, 3}}, 2, 0, {right, left_primary}},
        {"none", {}, 0, 0, {}},
        {"fewer counted than sent", {{right, 1}, {left_primary, 1}}, 1, 0, {right}},
        {"more counted than sent", {{right, 1}}, 2, 0, {}},
        {"the last monitor's outputs cut short", {{right, 1}, {left_primary, 2}}, 2, 4, {}},
        {"the last monitor's info cut short", {{right, 1}, {left_primary, 0}}, 2, 2, {}},
    };
    for (const MonitorsCase& c : cases) {
        std::vector<std::byte> data = monitors_data(c.sent);
        // cut must not exceed the data's size, or the unsigned subtraction would wrap to a huge
        // length.
        data.resize(data.size() - c.cut);
        EXPECT_EQ(monitors_in_reply(data, c.count), c.expected) << c.name;
    }
}

std::vector<std::byte> heads_data(const std::vector<Rect>& heads) {
    std::vector<std::byte> data;
    for (const Rect& head : heads) {
        // Heads have no tail of varying length, so they follow each other at equal distances.
        xXineramaScreenInfo info{};
        info.x_org = head.left;
        info.y_org = head.top;
        info.width = head.width();
        info.height = head.height();
        append(data, info);
    }
    return data;
}

constexpr Rect head_800{0, 0, 800, 600};
constexpr Rect head_left_of_origin{-1024, 0, 0, 768};

struct HeadsCase {
    const char* name;
    std::vector<Rect> sent;
    std::uint32_t count;
    std::size_t cut;  // bytes missing from the end
    std::vector<Rect> expected;
};

// The largest 32-bit count with a single head sent must read as nothing, so the length it claims
// has to be compared with the data without wrapping round.
TEST(HeadsInReply, ReadsTheCountedHeadsAndNothingFromAShortReply) {
    const HeadsCase cases[] = {
        {"two heads", {head_800, head_left_of_origin}, 2, 0, {head_800, head_left_of_origin}},
        {"none", {}, 0, 0, {}},
        {"fewer counted than sent", {head_left_of_origin, head_800}, 1, 0, {head_left_of_origin}},
        {"more counted than sent", {head_800, head_800}, 3, 0, {}},
        {"the last head cut short", {head_800, head_left_of_origin}, 2, 2, {}},
        {"a count past any length", {head_800}, 0xffffffff, 0, {}},
    };
    for (const HeadsCase& c : cases) {
        std::vector<std::byte> data = heads_data(c.sent);
        data.resize(data.size() - c.cut);
        EXPECT_EQ(heads_in_reply(data, c.count), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ruler::x11
