// The figures of a benchmark's runs, each sampled once or more per entrant and run,
// printed as medians with each entrant's ratio to the first, the floor.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/bench_clock.h"

namespace bench {

class FigureTable {
public:
    void record(const std::string& figure, const std::string& entrant, double value);
    // In milliseconds.
    void record(const std::string& figure, const std::string& entrant, Clock::duration time);
    // `entrants` in the order printed, the floor first.
    void print(const std::vector<std::string>& entrants) const;

private:
    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
};

double median(std::vector<double> values);

// The machine's load average over 1, 5 and 15 minutes, as /proc shows it.
std::string load_average();

}  // namespace bench
