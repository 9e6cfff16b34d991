/*
 * Writes a small Xcursor theme to disk, the same one-pixel transparent image under two cursor
 * names, and returns the environment variables that select it.
 */
#include "tests/sway/driver/invisible_cursor.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>

namespace sway_driver {
namespace {

constexpr std::uint32_t image_chunk = 0xfffd0002;
constexpr std::uint32_t nominal_size = 24;

// Writes each word low byte first, as Xcursor files require whatever the host's byte order: 24
// becomes 18 00 00 00 in hexadecimal.
void put(std::ofstream& file, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
        const char bytes[] = {static_cast<char>(word), static_cast<char>(word >> 8),
                              static_cast<char>(word >> 16), static_cast<char>(word >> 24)};
        file.write(bytes, 4);
    }
}

// An Xcursor file: its header, a table of one image, and that image, one
// pixel of no colour and no cover.
void write_clear_cursor(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file.write("Xcur", 4);
    put(file, {16, 0x10000, 1});
    // The image starts at byte 28: 16 bytes of header plus this 12-byte entry.
    put(file, {image_chunk, nominal_size, 28});
    // Nine words make the 36-byte chunk header; type and nominal size must repeat the table
    // entry's.
    put(file, {36, image_chunk, nominal_size, 1, 1, 1, 0, 0, 0});
    put(file, {0});
    if (!file) throw std::runtime_error("cannot write the cursor " + path.string());
}

}  // namespace

std::vector<std::pair<std::string, std::optional<std::string>>> invisible_cursor_theme(
    const std::string& folder) {
    const std::filesystem::path cursors = std::filesystem::path(folder) / "invisible" / "cursors";
    std::filesystem::create_directories(cursors);
    for (const char* name : {"default", "left_ptr"}) write_clear_cursor(cursors / name);
    return {{"XCURSOR_PATH", folder}, {"XCURSOR_THEME", "invisible"}};
}

}  // namespace sway_driver
