/*
 * Sends a sync request and handles events until the server answers it, the timer runs out or the
 * connection fails. The listener clears a pointer on the waiting function's stack, which ends the
 * loop. Each pass keeps libwayland's order: prepare a read, flush, poll, read or cancel, then
 * dispatch.
 */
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
std::optional<Answer> read_within(wl_display* display, const posix::BoundTimer& bound) {
    const bool all_sent = wl_display_flush(display) >= 0;
    // EAGAIN only means the socket is full: the poll below then also waits for room to write, and
    // the next pass flushes the rest.
    if (!all_sent && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return Answer::connection_failed;
    }
    pollfd waits[] = {
        {wl_display_get_fd(display), static_cast<short>(POLLIN | (all_sent ? 0 : POLLOUT)), 0},
        {bound.fd(), POLLIN, 0}};
    if (poll(waits, 2, -1) <= 0 || !(waits[0].revents & (POLLIN | POLLERR | POLLHUP))) {
        // A prepared read must end in a read or a cancel, or other readers of the display would
        // wait for it.
        wl_display_cancel_read(display);
        // Reached only when the server has nothing to read, so an event that arrives together with
        // the timeout is still handled.
        if (waits[1].revents & POLLIN) return Answer::silent;
        return std::nullopt;
    }
    if (wl_display_read_events(display) < 0) return Answer::connection_failed;
    return std::nullopt;
}

}  // namespace

Answer roundtrip_within(wl_display* display, const posix::BoundTimer& bound) {
    wl_callback* waiting = wl_display_sync(display);
    wl_callback_add_listener(waiting, &answer_listener, &waiting);
    const auto give_up = [&](Answer answer) {
        // The listener's data points at this stack frame, so an unanswered callback must not
        // outlive it.
        if (waiting) wl_callback_destroy(waiting);
        return answer;
    };
    while (waiting) {
        // A non-zero result means events are already queued; they are dispatched first, without a
        // wait.
        if (wl_display_prepare_read(display) == 0) {
            if (const auto ended = read_within(display, bound)) return give_up(*ended);
        }
        if (wl_display_dispatch_pending(display) < 0) return give_up(Answer::connection_failed);
    }
    return Answer::given;
}

}  // namespace ruler::wayland
