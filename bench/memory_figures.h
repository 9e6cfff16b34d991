// A program's memory as the benchmarks print it before ending it: its peak,
// what is resident then, and how much of that the shared libraries it
// maps hold, which is what a program that loads less saves.
#pragma once

#include <sys/types.h>

#include <string>

#include "bench/figure_table.h"

namespace bench {

// Throws when the process is gone.
void record_memory(FigureTable& figures, const std::string& entrant, pid_t pid);

}  // namespace bench
