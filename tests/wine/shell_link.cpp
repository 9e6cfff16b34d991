#include "tests/wine/shell_link.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace ruler::window_tests {
namespace {

// The parts a link may carry, each a bit of the header's flags.
constexpr std::uint32_t has_target_id_list = 0x1;
constexpr std::uint32_t has_link_info = 0x2;
constexpr std::uint32_t has_icon_location = 0x40;
constexpr std::uint32_t is_unicode = 0x80;
constexpr std::uint32_t link_info_has_local_path = 0x1;
constexpr std::size_t header_size = 0x4C;

// Reads little-endian numbers and strings; any read past the end fails it.
class Reader {
public:
    explicit Reader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    bool ok() const { return ok_; }
    std::uint32_t number(std::size_t at, int size) {
        if (at + size > bytes_.size()) return fail();
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes_[at + i];
        return value;
    }
    std::string narrow_string(std::size_t at) {
        std::string text;
        for (; at < bytes_.size() && bytes_[at]; ++at) text += static_cast<char>(bytes_[at]);
        if (at >= bytes_.size()) fail();
        return text;
    }
    // Counted, as the string data stores them; only ASCII is kept exact.
    std::string counted_string(std::size_t& at, bool wide) {
        const std::size_t count = number(at, 2);
        at += 2;
        std::string text;
        for (std::size_t i = 0; i < count && ok_; ++i) {
            const std::uint32_t c = number(at, wide ? 2 : 1);
            at += wide ? 2 : 1;
            text += c < 0x80 ? static_cast<char>(c) : '?';
        }
        // Some writers count a terminating zero too.
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return text;
    }

private:
    std::uint32_t fail() {
        ok_ = false;
        return 0;
    }
    std::vector<unsigned char> bytes_;
    bool ok_ = true;
};

}  // namespace

std::optional<ShellLink> read_shell_link(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Reader link({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    if (link.number(0, 4) != header_size) return std::nullopt;
    const std::uint32_t flags = link.number(20, 4);
    ShellLink result;
    result.icon_index = static_cast<std::int32_t>(link.number(56, 4));

    std::size_t at = header_size;
    if (flags & has_target_id_list) at += 2 + link.number(at, 2);
    if (!(flags & has_link_info)) return std::nullopt;
    const std::size_t info = at;
    if (!(link.number(info + 8, 4) & link_info_has_local_path)) return std::nullopt;
    result.target = link.narrow_string(info + link.number(info + 16, 4));
    result.target += link.narrow_string(info + link.number(info + 24, 4));  // the common suffix
    at = info + link.number(info, 4);

    const bool wide = flags & is_unicode;
    // The name, relative path, working folder and arguments come first.
    for (std::uint32_t bit = 0x4; bit <= 0x20; bit <<= 1) {
        if (flags & bit) link.counted_string(at, wide);
    }
    if (flags & has_icon_location) result.icon_location = link.counted_string(at, wide);
    if (!link.ok()) return std::nullopt;
    return result;
}

}  // namespace ruler::window_tests
