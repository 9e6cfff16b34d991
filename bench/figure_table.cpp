/*
 * Collects samples by figure and then by entrant, and reduces them to medians only when printing.
 * Figures come out in the alphabetical order of their names, entrants in the caller's order.
 */
#include "bench/figure_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace bench {

// Sorts its own copy and needs at least one value. An even count takes the mean of the middle two:
// 1, 2, 4, 9 gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void FigureTable::record(const std::string& figure, const std::string& entrant, double value) {
    samples_[figure][entrant].push_back(value);
}

void FigureTable::record(const std::string& figure, const std::string& entrant,
                         Clock::duration time) {
    record(figure, entrant, std::chrono::duration<double, std::milli>(time).count());
}

void FigureTable::print(const std::vector<std::string>& entrants) const {
    for (const auto& [figure, by_entrant] : samples_) {
        std::printf("\n%s (median of %zu; ratio to %s)\n", figure.c_str(),
                    by_entrant.at(entrants.front()).size(), entrants.front().c_str());
        // Each listed entrant must have a sample of every figure, or at() throws.
        const double floor = median(by_entrant.at(entrants.front()));
        for (const std::string& entrant : entrants) {
            const double value = median(by_entrant.at(entrant));
            std::printf("  %-40s %12.2f", entrant.c_str(), value);
            // A floor of zero allows no ratio, so the column is left out.
            if (floor > 0) std::printf("   x %.2f", value / floor);
            std::printf("\n");
        }
    }
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace bench
