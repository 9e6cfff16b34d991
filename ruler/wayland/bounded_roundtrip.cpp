#include "ruler/wayland/bounded_roundtrip.h"

#include <poll.h>

#include <cerrno>
#include <optional>

namespace ruler::wayland {
namespace {

void on_answered(void* data, wl_callback* callback, std::uint32_t) {
    *static_cast<wl_callback**>(data) = nullptr;
    wl_callback_destroy(callback);
}

const wl_callback_listener answer_listener{on_answered};

// One wait for events, their read prepared; nothing when the caller is to
// look again.
std::optional<Answer> read_until(wl_display* display,
                                 std::chrono::steady_clock::time_point deadline) {
    const bool all_sent = wl_display_flush(display) >= 0;
    if (!all_sent && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return Answer::connection_failed;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        wl_display_cancel_read(display);
        return Answer::silent;
    }
    pollfd connection{wl_display_get_fd(display),
                      static_cast<short>(POLLIN | (all_sent ? 0 : POLLOUT)), 0};
    if (poll(&connection, 1, static_cast<int>(left.count())) <= 0 ||
        !(connection.revents & (POLLIN | POLLERR | POLLHUP))) {
        wl_display_cancel_read(display);
        return std::nullopt;
    }
    if (wl_display_read_events(display) < 0) return Answer::connection_failed;
    return std::nullopt;
}

}  // namespace

Answer roundtrip_until(wl_display* display, std::chrono::steady_clock::time_point deadline) {
    wl_callback* waiting = wl_display_sync(display);
    wl_callback_add_listener(waiting, &answer_listener, &waiting);
    const auto give_up = [&](Answer answer) {
        if (waiting) wl_callback_destroy(waiting);
        return answer;
    };
    while (waiting) {
        if (wl_display_prepare_read(display) == 0) {
            if (const auto ended = read_until(display, deadline)) return give_up(*ended);
        }
        if (wl_display_dispatch_pending(display) < 0) return give_up(Answer::connection_failed);
    }
    return Answer::given;
}

}  // namespace ruler::wayland
