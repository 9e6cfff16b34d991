// What a running process has cost so far, as Linux counts it.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace bench {

struct ProcessFigures {
    long peak_resident_kib = 0;      // VmHWM
    std::chrono::nanoseconds cpu{};  // time on a processor, user and system
    long long bytes_written = 0;     // to any descriptor: for these programs, the X server
};

// Throws when the process is gone.
ProcessFigures figures_of(pid_t pid);

}  // namespace bench
