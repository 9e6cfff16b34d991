/*
 * Keeps one screencopy request open at a time and notes when each changed frame was shown. The
 * compositor's offer of a buffer leads to a copy with damage, and the finished copy stores its
 * stamp in shown_ and asks for the next. Both public waits run one loop that takes shown_ and
 * calls dispatch until the output has been quiet long enough or the deadline passes. Callbacks run
 * beneath libwayland's C code, so they leave their errors in failure_ for dispatch to throw.
 */
#include "bench/wayland/output_damage_watch.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "screencopy_protocol.h"

namespace bench {
namespace {

void ignore_flags(void*, zwlr_screencopy_frame_v1*, std::uint32_t) {}
void ignore_damage(void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t,
                   std::uint32_t) {}
void ignore_global_remove(void*, wl_registry*, std::uint32_t) {}

}  // namespace

OutputDamageWatch::OutputDamageWatch(const std::string& socket_path)
    : display_(wl_display_connect(socket_path.c_str())) {
    if (!display_) throw std::runtime_error("cannot connect to the compositor at " + socket_path);
    // Static because libwayland keeps the pointer for as long as the registry lives.
    static const wl_registry_listener listener{bind_global, ignore_global_remove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    if (wl_display_roundtrip(display_) < 0) throw std::runtime_error("lost the compositor");
    if (!shm_ || !output_ || !screencopy_) {
        throw std::runtime_error("the compositor offers no shared memory, output or screencopy");
    }
    // The request waits in the client's own buffer until the first dispatch flushes it, so the
    // copies take the size the output has by then.
    capture();
}

OutputDamageWatch::~OutputDamageWatch() {
    // The connection goes last, since every other object belongs to it. The buffer exists only
    // once the compositor has offered one.
    if (frame_) zwlr_screencopy_frame_v1_destroy(frame_);
    if (buffer_) wl_buffer_destroy(buffer_);
    if (screencopy_) zwlr_screencopy_manager_v1_destroy(screencopy_);
    if (output_) wl_output_destroy(output_);
    if (shm_) wl_shm_destroy(shm_);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void OutputDamageWatch::bind_global(void* data, wl_registry* registry, std::uint32_t name,
                                    const char* interface, std::uint32_t version) {
    auto& watch = *static_cast<OutputDamageWatch*>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        watch.shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !watch.output_) {
        // The first output announced wins; later ones are passed over.
        watch.output_ =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 &&
               version >= 2) {
        // Version 2 brought copy_with_damage, so an older manager stays unbound and the
        // constructor throws. Binding no higher also keeps away the events of version 3, for which
        // the listener has no handlers.
        watch.screencopy_ = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 2));
    }
}

// One frame asked for at a time: the compositor answers it with the first
// frame after the last one copied that changed anything.
void OutputDamageWatch::capture() {
    static const zwlr_screencopy_frame_v1_listener listener{
        buffer_offered, ignore_flags, frame_ready, frame_failed, ignore_damage};
    // The 0 leaves the pointer's image out of the copy.
    frame_ = zwlr_screencopy_manager_v1_capture_output(screencopy_, 0, output_);
    zwlr_screencopy_frame_v1_add_listener(frame_, &listener, this);
}

void OutputDamageWatch::buffer_offered(void* data, zwlr_screencopy_frame_v1* frame,
                                       std::uint32_t format, std::uint32_t width,
                                       std::uint32_t height, std::uint32_t stride) {
    auto& watch = *static_cast<OutputDamageWatch*>(data);
    // Made from the first offer and used again for every later frame.
    if (!watch.buffer_) {
        // Widened before the multiplication, which would otherwise be done in 32 bits. A stride of
        // 5120 and a height of 1024 give 5242880 bytes.
        const std::size_t size = std::size_t{stride} * height;
        const int file = memfd_create("output-damage-watch", MFD_CLOEXEC);
        if (file < 0 || ftruncate(file, static_cast<off_t>(size)) != 0) {
            if (file >= 0) close(file);
            watch.failure_ = "cannot make a file for the output's copies";
            return;
        }
        wl_shm_pool* pool = wl_shm_create_pool(watch.shm_, file, static_cast<int>(size));
        watch.buffer_ =
            wl_shm_pool_create_buffer(pool, 0, static_cast<int>(width), static_cast<int>(height),
                                      static_cast<int>(stride), format);
        // The buffer keeps the pool's memory alive, and libwayland sends a duplicate of the
        // descriptor, so both can go at once.
        wl_shm_pool_destroy(pool);
        close(file);
    }
    // Unlike a plain copy, this one is held back until the output has damage, so frame_ready means
    // that something changed.
    zwlr_screencopy_frame_v1_copy_with_damage(frame, watch.buffer_);
}

void OutputDamageWatch::frame_ready(void* data, zwlr_screencopy_frame_v1* frame,
                                    std::uint32_t seconds_high, std::uint32_t seconds_low,
                                    std::uint32_t nanoseconds) {
    auto& watch = *static_cast<OutputDamageWatch*>(data);
    // The protocol splits the seconds into two 32-bit halves: high 1 and low 2 make 4294967298.
    const auto seconds = static_cast<std::int64_t>(std::uint64_t{seconds_high} << 32 | seconds_low);
    const Clock::time_point stamp{std::chrono::seconds(seconds) +
                                  std::chrono::nanoseconds(nanoseconds)};
    // A stamp of another clock would make every figure meaningless.
    const Clock::time_point now = Clock::now();
    // With now at 100 s, stamps from 99 s to 100 s pass. Another one still goes through the steps
    // below, and dispatch throws once the callbacks are done.
    if (stamp > now || stamp < now - std::chrono::seconds(1)) {
        watch.failure_ = "the compositor stamps its frames with a clock other than ours";
    }
    watch.shown_ = stamp;
    // The spent frame must go before capture overwrites frame_, or its handle would be lost.
    zwlr_screencopy_frame_v1_destroy(frame);
    watch.capture();
}

void OutputDamageWatch::frame_failed(void* data, zwlr_screencopy_frame_v1*) {
    // No new capture follows; the failed frame stays in frame_ for the destructor.
    static_cast<OutputDamageWatch*>(data)->failure_ = "the compositor could not copy its output";
}

// prepare_read refuses while events are still queued, so those are handled first; sleeping in poll
// over a filled queue could miss what has already arrived.
void OutputDamageWatch::dispatch(Clock::time_point until) {
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    // Requests made by the handlers must leave before the wait, or the compositor would have
    // nothing to answer.
    wl_display_flush(display_);
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd connection{wl_display_get_fd(display_), POLLIN, 0};
    // The cast drops fractions, so one is added to keep the caller from spinning just short of its
    // time: 2.4 ms left becomes 3, and a time already past becomes 1.
    if (poll(&connection, 1, static_cast<int>(std::max<long long>(wait, 0)) + 1) > 0) {
        wl_display_read_events(display_);
    } else {
        // Every successful prepare_read must end in a read or a cancel.
        wl_display_cancel_read(display_);
    }
    if (wl_display_dispatch_pending(display_) < 0) {
        throw std::runtime_error(std::string("lost the compositor: ") +
                                 std::strerror(wl_display_get_error(display_)));
    }
    // failure_ is never cleared, so once set it makes each later call throw too.
    if (!failure_.empty()) throw std::runtime_error(failure_);
}

std::optional<Clock::time_point> OutputDamageWatch::last_drawing(std::chrono::milliseconds quiet,
                                                                 Clock::time_point deadline) {
    return watch(quiet, deadline, true);
}

void OutputDamageWatch::settle(std::chrono::milliseconds quiet, Clock::time_point deadline) {
    // Frames seen here are taken out of shown_, so a following last_drawing does not count them.
    watch(quiet, deadline, false);
}

// With a quiet of 300 ms and frames handled 40 and 90 ms after the call, this returns at about 390
// ms with the second frame's stamp. If last_drawing sees no frame, it returns nothing at the
// deadline.
std::optional<Clock::time_point> OutputDamageWatch::watch(std::chrono::milliseconds quiet,
                                                          Clock::time_point deadline,
                                                          bool await_first) {
    std::optional<Clock::time_point> last;
    Clock::time_point since = Clock::now();
    for (;;) {
        if (shown_) {
            last = *shown_;
            shown_.reset();
            // Quiet is measured from when the frame was taken here, while the result keeps the
            // compositor's stamp.
            since = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        // Quiet counts from the first frame: a slow start is not a quiet one.
        const bool waiting = await_first && !last;
        const Clock::time_point until = waiting ? deadline : std::min(since + quiet, deadline);
        if (now >= until) return last;
        dispatch(until);
    }
}

}  // namespace bench
