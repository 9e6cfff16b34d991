/*
 * Runs a real compositor, mutter or KWin, nested in an outer X server that belongs to the object,
 * and tears it down again. The constructor picks the command line, start() launches it in a
 * session of its own under dbus-run-session, and one of the two waits returns only when the
 * compositor answers a client. Sockets, home and authority files share one folder, which is also
 * the compositor's runtime directory. The mutter wait also records the Xwayland display and
 * authority file that open_xwayland() needs. A compositor that ends early or stays silent turns
 * into an exception carrying its error output.
 */
#include "tests/desktops/driver/nested_desktop.h"

#include <X11/Xlib.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "tests/window/driver/wait.h"

namespace desktop_driver {
namespace {

// A bare name, which the compositor creates inside XDG_RUNTIME_DIR. That variable is set to the
// folder, so socket_path() can join the two.
constexpr const char* socket_name = "wayland-nested";

// Whoever the compositor runs as; none to change to when the test is no root.
std::optional<passwd> unprivileged_user() {
    if (geteuid() != 0) return std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("a desktop runs as root nowhere, and there is no nobody");
    // The struct is copied out of getpwnam's static storage, but its string members still point
    // there. The caller uses only the two ids.
    return *nobody;
}

window_driver::XServerOptions outer_server(ruler::Size output) {
    window_driver::XServerOptions options;
    options.screen = output;
    // The compositor runs as another user.
    options.extra_arguments = {"-ac"};
    return options;
}

// The first file in `folder` whose name starts with `prefix`; empty if none.
std::string first_named(const std::string& folder, const std::string& prefix) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, so the result is an empty string. Which of several matches comes first is not
    // defined.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) return entry.path();
    }
    return {};
}

// Mutter names its Xwayland's display once it has one.
std::string announced_display(const std::string& log) {
    const std::string announcement = "Using public X11 display ";
    const auto at = log.find(announcement);
    if (at == std::string::npos) return {};
    const auto start = at + announcement.size();
    // In "Using public X11 display :1, " the name starts at the colon and ends before the comma,
    // giving ":1". If nothing ends the name yet, the log may have been read in the middle of a
    // line, so the answer stays empty until a later poll.
    const auto end = log.find_first_of(", \r\n", start);
    return end == std::string::npos ? std::string{} : log.substr(start, end - start);
}

bool accepts_clients(const std::string& socket) {
    wl_display* display = wl_display_connect(socket.c_str());
    if (!display) return false;
    // Connecting succeeds once the socket listens, even if nobody serves it yet; the round trip
    // waits for the compositor's reply.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return answered;
}

// Xlib finds the authority to open a display with in the environment.
template <class Open>
auto with_authority(const std::string& file, const Open& open) {
    const char* before = getenv("XAUTHORITY");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> kept =
        before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XAUTHORITY", file.c_str(), 1);
    struct Restore {
        const std::optional<std::string>& kept;
        // Runs after open() has produced its result, and also when it throws. A variable that was
        // unset before is removed, not left empty. The environment belongs to the whole process,
        // so no other thread may use it meanwhile.
        ~Restore() {
            if (kept) {
                setenv("XAUTHORITY", kept->c_str(), 1);
            } else {
                unsetenv("XAUTHORITY");
            }
        }
    } restore{kept};
    return open();
}

bool x_accepts(const std::string& display, const std::string& file) {
    Display* probe = with_authority(file, [&] { return XOpenDisplay(display.c_str()); });
    if (!probe) return false;
    XCloseDisplay(probe);
    return true;
}

}  // namespace

NestedDesktop::NestedDesktop(Compositor compositor, ruler::Size output)
    : output_(output), outer_(outer_server(output)) {
    const std::string folder = folder_.path();
    const std::string width = std::to_string(output.width);
    const std::string height = std::to_string(output.height);
    if (compositor == Compositor::mutter) {
        start({"mutter", "--nested", "--wayland", "--wayland-display", socket_name},
              {{"MUTTER_DEBUG_DUMMY_MODE_SPECS", width + "x" + height}});
        wait_for_mutter();
        return;
    }
    // The installed KWin carries file capabilities, which make it refuse an
    // unprivileged user; a copy carries none.
    const std::string kwin = folder + "/kwin_wayland";
    // Done before start(), since the command runs this copy.
    std::filesystem::copy_file("/usr/bin/kwin_wayland", kwin);
    start({kwin, "--x11-display", outer_display(), "--socket", socket_name, "--width", width,
           "--height", height, "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"},
          {});
    wait_for_kwin();
}

// The compositor, its D-Bus daemon and its Xwayland share a process group.
NestedDesktop::~NestedDesktop() {
    if (!session_) return;
    if (!ended()) {
        // A negative pid addresses the whole process group, which setsid made the session's own.
        kill(-session_->pid(), SIGTERM);
        // This waits for the group's leader alone; its children may outlive it, which is why
        // SIGKILL follows in either case.
        if (!session_->wait_for_exit(window_driver::generous_timeout)) {
            kill(-session_->pid(), SIGKILL);
        }
    }
    // What the group left behind.
    kill(-session_->pid(), SIGKILL);
}

void NestedDesktop::start(
    const std::vector<std::string>& command,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& environment) {
    const std::string folder = folder_.path();
    window_driver::LaunchOptions launch;
    // A session of its own: its process group is the session's pid.
    launch.argv = {"setsid"};
    // As root the command becomes setsid, setpriv, dbus-run-session and then the compositor, so
    // the D-Bus daemon also runs as the other user. Otherwise the setpriv part is left out.
    if (const auto user = unprivileged_user()) {
        // A runtime directory must belong to its user and be closed to others, so the folder gets
        // owner-only permissions as well as the new owner.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        if (chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
            throw std::runtime_error("cannot hand the desktop's folder to nobody: " +
                                     std::string(std::strerror(errno)));
        }
        launch.argv.insert(launch.argv.end(),
                           {"setpriv", "--reuid=" + std::to_string(user->pw_uid),
                            "--regid=" + std::to_string(user->pw_gid), "--clear-groups"});
    }
    launch.argv.insert(launch.argv.end(), {"dbus-run-session", "--"});
    launch.argv.insert(launch.argv.end(), command.begin(), command.end());
    launch.environment = {{"XDG_RUNTIME_DIR", folder},
                          {"HOME", folder},
                          {"DISPLAY", outer_display()},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"WAYLAND_SOCKET", std::nullopt},
                          {"XAUTHORITY", std::nullopt},
                          {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                          {"XDG_SESSION_TYPE", std::nullopt},
                          {"XDG_CURRENT_DESKTOP", std::nullopt}};
    launch.environment.insert(launch.environment.end(), environment.begin(), environment.end());
    session_ = std::make_unique<window_driver::ChildProcess>(launch);
}

bool NestedDesktop::ended() const {
    // A timeout of zero makes this a poll that does not block.
    return session_->wait_for_exit(std::chrono::milliseconds(0)).has_value();
}

void NestedDesktop::wait_for_mutter() {
    const bool up = window_driver::wait_until([&] {
        // An early end also stops the waiting, so a crash is reported at once and not after the
        // full timeout. That is why ended() is asked again below.
        if (ended()) return true;
        xwayland_display_ = announced_display(session_->error_output());
        xwayland_authority_ = first_named(folder_.path(), ".mutter-Xwaylandauth.");
        // The names are checked first, so no connection is tried with an empty display or
        // authority. Both sockets must answer, as Xwayland can come up later than the Wayland one.
        return !xwayland_display_.empty() && !xwayland_authority_.empty() &&
               accepts_clients(socket_path()) && x_accepts(xwayland_display_, xwayland_authority_);
    });
    if (!up || ended()) {
        throw std::runtime_error(std::string("mutter ") +
                                 (ended() ? "ended" : "offered no Xwayland within 10 s") + ": " +
                                 session_->error_output());
    }
}

void NestedDesktop::wait_for_kwin() {
    const bool up =
        window_driver::wait_until([&] { return ended() || accepts_clients(socket_path()); });
    if (!up || ended()) {
        throw std::runtime_error(std::string("kwin_wayland ") +
                                 (ended() ? "ended" : "took no client within 10 s") + ": " +
                                 session_->error_output());
    }
}

std::unique_ptr<window_driver::XConnection> NestedDesktop::open_xwayland() const {
    // The authority is needed only while the connection opens, so the environment is already
    // restored when the caller gets it.
    return with_authority(xwayland_authority_, [&] {
        return std::make_unique<window_driver::XConnection>(xwayland_display_);
    });
}

std::string NestedDesktop::socket_path() const { return folder_.path() / socket_name; }

}  // namespace desktop_driver
