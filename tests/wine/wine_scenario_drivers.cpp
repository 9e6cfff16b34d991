// The drivers the window scenarios run on in the Wine tests.
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"
#include "tests/wine/wine_driver.h"

namespace ruler::window_tests {

const std::vector<const Driver*>& scenario_drivers() {
    static const std::vector<const Driver*> drivers(wine_drivers().begin(), wine_drivers().end());
    return drivers;
}

// The 64-bit programs only: the 32-bit ones are the same code. Each look at
// where the ruler stands starts a Wine program, so a step takes a second or
// more: a tenth of the X11 run's steps is about its time.
const std::vector<RandomInputDriver>& random_input_drivers() {
    static const std::vector<RandomInputDriver> drivers = [] {
        std::vector<RandomInputDriver> sixty_four;
        for (const WineDriver* driver : wine_drivers()) {
            if (driver->setup().loader == WINE64) sixty_four.push_back({driver, 25});
        }
        return sixty_four;
    }();
    return drivers;
}

}  // namespace ruler::window_tests
