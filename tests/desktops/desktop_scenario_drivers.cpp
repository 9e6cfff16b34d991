// The drivers the window scenarios run on in the nested desktops' tests.
#include "tests/desktops/kwin_driver.h"
#include "tests/desktops/mutter_driver.h"
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&nested_mutter(), &nested_kwin()};
    return drivers;
}

// Each nested session runs alone, so a long random run here would hold the
// whole test command up; sway and X11 take those.
const std::vector<RandomInputDriver>& random_input_drivers() {
    static const std::vector<RandomInputDriver> none;
    return none;
}

}  // namespace ruler::window_tests
