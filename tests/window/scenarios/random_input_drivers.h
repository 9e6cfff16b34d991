// The drivers of a test program the seeded random input runs on: a long run
// is worth its time on a few environments only. Each test program that links
// the scenarios defines its own list.
#pragma once

#include <vector>

#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

struct RandomInputDriver {
    const Driver* driver;
    unsigned long steps;  // by default: a slow environment takes fewer in the same time
};

const std::vector<RandomInputDriver>& random_input_drivers();

}  // namespace ruler::window_tests
