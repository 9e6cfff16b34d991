/*
 * Pairs each driver that has all the needed abilities with each given program, and builds a test
 * name from such a pair. A row holds bare pointers, so its driver and program must outlive it.
 */
#include "tests/window/scenarios/scenario_rows.h"

#include <algorithm>

namespace ruler::window_tests {

std::vector<Row> rows(std::initializer_list<Ability> needs,
                      std::initializer_list<const Program*> programs) {
    std::vector<Row> result;
    for (const Driver* driver : scenario_drivers()) {
        // An empty list of needs lets each driver through, since all_of is true for an empty
        // range.
        if (!std::all_of(needs.begin(), needs.end(),
                         [&](Ability ability) { return driver->can(ability); })) {
            continue;
        }
        for (const Program* program : programs) result.push_back({driver, program});
    }
    return result;
}

std::string name_of(const Row& row) {
    return std::string(row.program->name) + "On" + row.driver->name() + alone_mark(*row.driver);
}

}  // namespace ruler::window_tests
