/*
 * Cuts paths and file names apart as plain text, without touching the file system; both slash and
 * backslash count as separators on every platform.
 */
#include "ruler/executable_path.h"

#include <cctype>

namespace ruler {
namespace {

constexpr std::string_view separators = "/\\";

std::string_view file_name_of(std::string_view path) {
    const auto separator = path.find_last_of(separators);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string taskbar_name(std::string_view executable_path) {
    std::string_view name = file_name_of(executable_path);
    // With no full stop, find gives npos and the whole name stays.
    name = name.substr(0, name.find('.'));
    std::string result(name);
    for (std::size_t i = 1; i < result.size(); ++i) {
        // Starting at 1 keeps the first letter as it is: "SPANBAR.EXE" gives "Spanbar". The cast
        // matters because tolower is undefined for negative values.
        result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
    }
    return result;
}

std::string beside_executable(std::string_view executable_path, std::string_view file_name) {
    const auto separator = executable_path.find_last_of(separators);
    std::string path;
    if (separator != std::string_view::npos) path = executable_path.substr(0, separator + 1);
    path += file_name_of(file_name);
    return path;
}

// The match is case-sensitive, and a bare ".exe" stays whole. The result views the caller's
// characters, so they must outlive it.
std::string_view without_exe_suffix(std::string_view file_name) {
    constexpr std::string_view suffix = ".exe";
    if (file_name.size() > suffix.size() && file_name.ends_with(suffix)) {
        file_name.remove_suffix(suffix.size());
    }
    return file_name;
}

}  // namespace ruler
