// The driver the window scenarios run on in the sway tests.
#include "tests/sway/sway_driver.h"
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&headless_sway()};
    return drivers;
}

const std::vector<RandomInputDriver>& random_input_drivers() {
    static const std::vector<RandomInputDriver> drivers{{&headless_sway(), 250}};
    return drivers;
}

}  // namespace ruler::window_tests
