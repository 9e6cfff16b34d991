// The drivers the window scenarios run on in the nested desktops' tests.
#include "tests/desktops/kwin_driver.h"
#include "tests/desktops/mutter_driver.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&nested_mutter(), &nested_kwin()};
    return drivers;
}

}  // namespace ruler::window_tests
