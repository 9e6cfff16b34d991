/*
 * Combines the peak the kernel keeps with a sum over the files mapped now, and records both in the
 * caller's table, so the process must still be running.
 */
#include "bench/memory_figures.h"

#include "bench/process_figures.h"
#include "tests/window/driver/mapped_files.h"

namespace bench {

void record_memory(FigureTable& figures, const std::string& entrant, pid_t pid) {
    figures.record("memory: peak resident, KiB", entrant,
                   static_cast<double>(figures_of(pid).peak_resident_kib));
    long resident = 0;
    long libraries = 0;
    for (const auto& [file, kib] : window_driver::resident_by_file(pid)) {
        resident += kib;
        // Matches anywhere in the name, so that versioned libraries such as libc.so.6 count too.
        if (file.find(".so") != std::string::npos) libraries += kib;
    }
    figures.record("memory: resident at the end, KiB", entrant, static_cast<double>(resident));
    figures.record("memory: in shared libraries, KiB", entrant, static_cast<double>(libraries));
    figures.record("memory: shared libraries' share, %", entrant, 100.0 * libraries / resident);
}

}  // namespace bench
