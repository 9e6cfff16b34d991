// The drivers the window scenarios run on in the Wine tests.
#include "tests/window/scenarios/scenario_rows.h"
#include "tests/wine/wine_driver.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers(wine_drivers().begin(), wine_drivers().end());
    return drivers;
}

}  // namespace ruler::window_tests
