// Stands in for a sibling program: writes to $PROBE_REPORT which descriptors
// it was given and which signals a program may set arrived blocked or ignored
// (masks with signal n in bit n-1, the C library's own 32 and 33 left out).
#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main() {
    const char* report_path = std::getenv("PROBE_REPORT");
    if (!report_path) return 2;
    std::string report;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return 2;
    const int own = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || std::stoi(name) == own) continue;
        report += "fd " + name + "\n";
    }
    closedir(folder);
    constexpr unsigned long long library_signals = 0x180000000ull;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto mask = [&] {
            return std::stoull(line.substr(7), nullptr, 16) & ~library_signals;
        };
        if (line.starts_with("SigBlk:")) report += "blocked " + std::to_string(mask()) + "\n";
        if (line.starts_with("SigIgn:")) report += "ignored " + std::to_string(mask()) + "\n";
    }
    std::ofstream(report_path) << report;
    return 0;
}
