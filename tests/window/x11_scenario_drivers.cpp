// The drivers the window scenarios run on in the X11 window tests.
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {

// Built on the first call rather than while this file's globals are initialised, so the driver
// accessors run only when a caller asks; later calls return the same vector.
const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers{&x11_with_window_manager(),
                                                    &x11_without_window_manager(), &x11_under_i3(),
                                                    &x11_under_awesome(), &wayland_session()};
    return drivers;
}

const std::vector<RandomInputDriver>& random_input_drivers() {
    // Kept for the whole run, so callers may hold the returned reference.
    static const std::vector<RandomInputDriver> drivers{{&x11_with_window_manager(), 250},
                                                        {&x11_without_window_manager(), 250}};
    return drivers;
}

}  // namespace ruler::window_tests
