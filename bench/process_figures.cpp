/*
 * Reads a process's counters from its files under /proc, opening each afresh for every figure. The
 * values are running totals or peaks, so a caller gets the cost of a step by subtracting two
 * readings.
 */
#include "bench/process_figures.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

std::ifstream open_proc(pid_t pid, const char* file) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    if (!in) throw std::runtime_error("process " + std::to_string(pid) + " is gone");
    return in;
}

// The number after `key` in a "key: value" file.
long long field(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in = open_proc(pid, file);
    for (std::string name; in >> name;) {
        long long value = 0;
        if (name == key && in >> value) return value;
        // Skips the rest of the line, so that the next word read is a key and not part of a value.
        in.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no " + key + " in /proc/" + std::to_string(pid) + "/" + file);
}

}  // namespace

ProcessFigures figures_of(pid_t pid) {
    ProcessFigures figures;
    figures.peak_resident_kib = static_cast<long>(field(pid, "status", "VmHWM:"));
    figures.bytes_written = field(pid, "io", "wchar:");
    long long on_cpu = 0;
    // The first number in schedstat is the time on a processor, in nanoseconds.
    open_proc(pid, "schedstat") >> on_cpu;
    figures.cpu = std::chrono::nanoseconds(on_cpu);
    return figures;
}

}  // namespace bench
