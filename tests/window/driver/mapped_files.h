// What a running process has mapped, as Linux shows it in /proc/PID/smaps.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace window_driver {

// The resident KiB of each file a process maps, summed over its mappings and
// keyed by the file's name without its folder; anonymous memory under
// "[anonymous]", the heap and stack under the kernel's own names. Throws when
// the process is gone.
std::map<std::string, long> resident_by_file(pid_t pid);

// Whether any file whose name begins with `prefix` (say "libX11.so") is mapped.
bool maps_file(const std::map<std::string, long>& files, const std::string& prefix);

}  // namespace window_driver
