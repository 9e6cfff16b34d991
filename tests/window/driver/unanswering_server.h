// A display server that takes connections and never speaks as one: it stays
// silent, writes garbage, or announces a long message it never sends; either
// an X server on a display number of its own or a Wayland compositor's socket.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace window_driver {

enum class Unanswering {
    silent,
    garbage,
    long_message,
    // An X server's refusal of the connection, with its reason.
    refusal,
    // The connection set up (an X server with one true-colour screen), or the
    // first round trip answered (a compositor), and nothing after.
    silent_after_first_answer,
};

// What the refusing server gives as its reason.
inline constexpr const char* refusal_reason = "No protocol specified, no entry";

enum class Protocol { x11, wayland };

class UnansweringServer {
public:
    // An X server on a free display number, or a compositor's socket in `folder`.
    UnansweringServer(Protocol protocol, Unanswering how, const std::filesystem::path& folder);
    ~UnansweringServer();
    UnansweringServer(const UnansweringServer&) = delete;
    UnansweringServer& operator=(const UnansweringServer&) = delete;

    // ":N" for DISPLAY, or the socket's path for WAYLAND_DISPLAY.
    const std::string& name() const { return name_; }
    int connections_taken() const { return taken_; }

private:
    void serve();
    void greet(int connection) const;

    Protocol protocol_;
    Unanswering how_;
    std::string name_;
    std::filesystem::path socket_;
    std::filesystem::path lock_;  // an X display number's claim
    int listening_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<int> taken_{0};
    std::vector<int> kept_;
    std::thread server_;
};

}  // namespace window_driver
