// A desktop's compositor in a Wayland session of its own, nested in a private
// Xvfb as a window at the screen's origin: GNOME's mutter with its Xwayland,
// or KDE's KWin. It runs as an unprivileged user (nobody when the test runs
// as root) under a D-Bus session of its own, as a desktop runs; the user's
// mouse reaches it through the Xvfb, and what it shows is read back there.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/pixels.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

namespace desktop_driver {

enum class Compositor { mutter, kwin };

class NestedDesktop {
public:
    // Throws, saying why, when the Xvfb or the compositor does not come up.
    NestedDesktop(Compositor compositor, ruler::Size output);
    ~NestedDesktop();
    NestedDesktop(const NestedDesktop&) = delete;
    NestedDesktop& operator=(const NestedDesktop&) = delete;

    // The Xvfb it is nested in: the output lies at its origin.
    const std::string& outer_display() const { return outer_.display(); }
    ruler::Size output() const { return output_; }
    // The Wayland socket's full path.
    std::string socket_path() const;
    // Its runtime folder, which holds its sockets.
    std::string runtime_directory() const { return folder_.path(); }
    // Its Xwayland's display and the authority file that opens it (mutter only).
    const std::string& xwayland_display() const { return xwayland_display_; }
    const std::string& xwayland_authority() const { return xwayland_authority_; }
    // A connection to its Xwayland (mutter only).
    std::unique_ptr<window_driver::XConnection> open_xwayland() const;
    std::string error_output() const { return session_->error_output(); }

private:
    void start(const std::vector<std::string>& command,
               const std::vector<std::pair<std::string, std::optional<std::string>>>& environment);
    void wait_for_mutter();
    void wait_for_kwin();
    bool ended() const;

    ruler::Size output_;
    window_driver::XServer outer_;
    window_driver::TemporaryFolder folder_{"nested-desktop"};
    std::unique_ptr<window_driver::ChildProcess> session_;
    std::string socket_name_;
    std::string xwayland_display_;
    std::string xwayland_authority_;
};

}  // namespace desktop_driver
