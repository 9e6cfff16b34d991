// One X11 ruler program running on a private X server.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/window/ruler_under_test.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {

// Tall enough for every ruler to grow in place: a window manager may push a
// window that grows past the screen's edge back onto it.
inline constexpr Size test_screen{1280, 1024};

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct RulerLaunch {
    RulerLaunch(std::string program, bool with_window_manager, std::string folder = {},
                Environment variables = {})
        : executable(std::move(program)),
          window_manager(with_window_manager),
          working_directory(std::move(folder)),
          environment(std::move(variables)) {}

    std::string executable;
    bool window_manager;
    std::string working_directory;  // empty: the test's own
    Environment environment;        // on top of the test's own
};

class RulerOnScreen : public RulerUnderTest {
public:
    // Throws when the server, the window manager or the ruler's window does not come up.
    explicit RulerOnScreen(const RulerLaunch& launch);

    Rect bounds() const override;

    Window window;
};

}  // namespace ruler::window_tests
