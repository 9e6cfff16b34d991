// The drivers the window scenarios run on in the test compositor's tests: its
// seat with a relative pointer, and without.
#include "tests/compositor/compositor_driver.h"
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&test_compositor(),
                                                    &absolute_pointer_compositor()};
    return drivers;
}

// The tests' own compositor is no user's desktop: the long random runs are
// spent on those.
const std::vector<RandomInputDriver>& random_input_drivers() {
    static const std::vector<RandomInputDriver> none;
    return none;
}

}  // namespace ruler::window_tests
