/*
 * Reads a process's smaps line by line, where each mapping has a head line followed by its
 * figures. The head sets the current name and the Rss line below it adds to that name's total;
 * maps_file then searches the resulting names.
 */
#include "tests/window/driver/mapped_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace window_driver {

std::map<std::string, long> resident_by_file(pid_t pid) {
    const std::string file = "/proc/" + std::to_string(pid) + "/smaps";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("process " + std::to_string(pid) + " is gone");
    std::map<std::string, long> resident;
    std::string mapped = "[anonymous]";
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            long kib = 0;
            fields >> kib;
            // A library usually has several mappings, so their sizes add up under one name.
            resident[mapped] += kib;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's head: range, permissions, offset, device, inode, path.
            std::string skipped, path;
            fields >> skipped >> skipped >> skipped >> skipped >> path;
            // "/usr/lib/libX11.so.6" becomes "libX11.so.6". "[heap]" has no slash: rfind gives
            // npos, adding 1 wraps to 0, and the whole name stays.
            mapped = path.empty() ? "[anonymous]" : path.substr(path.rfind('/') + 1);
        }
    }
    if (resident.empty()) throw std::runtime_error("nothing mapped in " + file);
    return resident;
}

bool maps_file(const std::map<std::string, long>& files, const std::string& prefix) {
    for (const auto& [name, kib] : files) {
        // Searching backwards from position 0 can match only at the start of the name.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace window_driver
