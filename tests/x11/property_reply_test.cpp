// Window properties read from GetProperty replies as they come over the wire,
// and what a reply that claims more than it carries reads as.
#include "ruler/x11/property_reply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// After gtest: X's macros would break its names.
#include <X11/Xproto.h>

namespace ruler::x11 {
namespace {

// The predefined atoms, and one a server interned.
constexpr std::uint32_t none = 0;
constexpr std::uint32_t atom_type = 4;
constexpr std::uint32_t string_type = 31;
constexpr std::uint32_t window_type = 33;
// A server picks the number of an interned atom at run time, so any value beyond the predefined
// atoms, which end at 68, serves here.
constexpr std::uint32_t utf8_string = 0x123;

// The count is kept apart from the data so that a case can claim more items than it carries;
// reply_of copies both as given and does not reconcile them.
struct SentProperty {
    std::uint32_t type;
    int format;
    std::uint32_t count;          // items the reply claims
    std::vector<std::byte> data;  // what follows the reply's 32 bytes
};

// Lays out a reply as the fixed 32-byte head followed directly by the data. Head fields not set
// here stay zero.
std::vector<std::byte> reply_of(const SentProperty& sent) {
    xGetPropertyReply head{};
    head.type = X_Reply;
    head.format = static_cast<CARD8>(sent.format);
    // The protocol counts the bytes after the head in four-byte units, rounded up: 8 bytes give 2,
    // and no data gives 0.
    head.length = static_cast<CARD32>((sent.data.size() + 3) / 4);
    head.propertyType = sent.type;
    head.nItems = sent.count;
    std::vector<std::byte> reply(sizeof head + sent.data.size());
    std::memcpy(reply.data(), &head, sizeof head);
    std::copy(sent.data.begin(), sent.data.end(), reply.begin() + sizeof head);
    return reply;
}

// The values keep the host's byte order, which is what a client receives, since an X server
// answers in the byte order the client chose when it connected.
std::vector<std::byte> words(std::vector<std::uint32_t> values) {
    std::vector<std::byte> data(values.size() * 4);
    std::memcpy(data.data(), values.data(), data.size());
    return data;
}

// Padded to whole words, as a server sends it.
std::vector<std::byte> text(const std::string& characters) {
    // Rounds up to a multiple of four: 7 characters take 8 bytes, 2 take 4, none take none. The
    // vector starts zeroed, so the padding is zero bytes.
    std::vector<std::byte> data((characters.size() + 3) / 4 * 4);
    std::memcpy(data.data(), characters.data(), characters.size());
    return data;
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters and digits, without spaces.
struct ItemCase {
    const char* name;
    SentProperty sent;
    std::optional<std::uint32_t> expected;
};

class FirstWindowItem : public testing::TestWithParam<ItemCase> {};

TEST_P(FirstWindowItem, IsReadOnlyFromWholeWindowLists) {
    EXPECT_EQ(first_item(reply_of(GetParam().sent), window_type), GetParam().expected);
}

// The refused replies each break one condition. BytesNotWords has the right type and four real
// bytes but format 8; CountPastData claims two items, 8 bytes, and carries 4, so even the first
// item, 5, is not returned.
INSTANTIATE_TEST_SUITE_P(
    Replies, FirstWindowItem,
    testing::Values(ItemCase{"OneWindow", {window_type, 32, 1, words({0x600001})}, 0x600001},
                    ItemCase{"FirstOfTwo", {window_type, 32, 2, words({7, 9})}, 7},
                    ItemCase{"Absent", {none, 0, 0, {}}, std::nullopt},
                    ItemCase{"NoItems", {window_type, 32, 0, {}}, std::nullopt},
                    ItemCase{"OtherType", {atom_type, 32, 1, words({5})}, std::nullopt},
                    ItemCase{"BytesNotWords", {window_type, 8, 4, words({5})}, std::nullopt},
                    ItemCase{"CountPastData", {window_type, 32, 2, words({5})}, std::nullopt}),
    [](const auto& replied) { return std::string(replied.param.name); });

// A refused reply reads as an empty string, the same as a property that is present but empty, so
// the expected value needs no optional.
struct TextCase {
    const char* name;
    SentProperty sent;
    std::string expected;
};

class TextItems : public testing::TestWithParam<TextCase> {};

TEST_P(TextItems, AreReadOnlyFromWholeTextOfTheType) {
    EXPECT_EQ(text_items(reply_of(GetParam().sent), utf8_string), GetParam().expected);
}

// CountPastData claims 9 characters where 4 bytes follow, and gives nothing rather than the part
// that arrived. Words has the right type but 32-bit items.
INSTANTIATE_TEST_SUITE_P(
    Replies, TextItems,
    // The count, not the padding, says where the text ends.
    testing::Values(TextCase{"Name", {utf8_string, 8, 7, text("Openbox")}, "Openbox"},
                    TextCase{"Empty", {utf8_string, 8, 0, {}}, ""},
                    TextCase{"OtherType", {string_type, 8, 2, text("i3")}, ""},
                    TextCase{"Words", {utf8_string, 32, 1, text("i3")}, ""},
                    TextCase{"CountPastData", {utf8_string, 8, 9, text("i3")}, ""}),
    [](const auto& replied) { return std::string(replied.param.name); });

TEST(PropertyReply, ShorterThanItsFixedPartHoldsNothing) {
    auto reply = reply_of({window_type, 32, 1, words({5})});
    // Twenty bytes still hold the type, the format and the item count, so what is left goes on
    // claiming one window. The length has to be checked against the full 32-byte head before those
    // fields are believed.
    reply.resize(20);
    EXPECT_FALSE(property_in_reply(reply));
    EXPECT_EQ(first_item(reply, window_type), std::nullopt);
}

}  // namespace
}  // namespace ruler::x11
