// The driver the window scenarios run on in the sway tests.
#include "tests/sway/sway_driver.h"
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&headless_sway()};
    return drivers;
}

// Sway answers at once: three times the X11 run's steps in about its time.
const std::vector<RandomInputDriver>& random_input_drivers() {
    static const std::vector<RandomInputDriver> drivers{{&headless_sway(), 750}};
    return drivers;
}

}  // namespace ruler::window_tests
