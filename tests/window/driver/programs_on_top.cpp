/*
 * Starts the copies one after another, each fully placed and switched before the next begins. Each
 * step is a request to another process, so its effect is awaited before the following step relies
 * on it. If one fails, the exception destroys `processes`, which kills the copies already started.
 */
#include "tests/window/driver/programs_on_top.h"

#include <algorithm>
#include <stdexcept>

#include "tests/window/driver/pointer.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"

namespace window_driver {

ProgramsOnTop::ProgramsOnTop(const LaunchOptions& launch, const XConnection& x, int copies,
                             ruler::Point first, int step, ruler::Point switch_point) {
    Pointer pointer(x);
    const std::string& program = launch.argv.at(0);
    for (int i = 0; i < copies; ++i) {
        processes.push_back(std::make_unique<ChildProcess>(launch));
        const auto window = wait_for_window_by_pid(x, processes.back()->pid());
        if (!window) throw std::runtime_error(program + " showed no window");
        windows.push_back(*window);
        // With first.x 100 and step 300 the copies stand at x 100, 400 and 700.
        const ruler::Point at{first.x + i * step, first.y};
        XMoveWindow(x.get(), *window, at.x, at.y);
        XSync(x.get(), False);
        // The click below is worked out from `at`, so it would miss if sent before the window got
        // there.
        if (!wait_until([&] {
                const ruler::Rect bounds = window_bounds(x, *window);
                return bounds.left == at.x && bounds.top == at.y;
            })) {
            throw std::runtime_error(program + " was not moved");
        }
        pointer.click({at.x + switch_point.x, at.y + switch_point.y});
        if (!wait_until([&] {
                const auto state = x.atom_names(*window, "_NET_WM_STATE");
                return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
            })) {
            throw std::runtime_error(program + " did not switch to staying on top");
        }
    }
}

}  // namespace window_driver
