// Hears every frame a wlroots compositor shows with something changed on its
// first output, through screencopy's copy with damage: the Wayland side of
// what the X11 benchmark hears through DAMAGE. A frame counts at the time the
// compositor stamps it with, when it reached the output.
#pragma once

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "bench/bench_clock.h"

struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

namespace bench {

class OutputDamageWatch {
public:
    // Connects to the compositor whose socket is `socket_path`; throws when
    // it cannot, or when the compositor offers no screencopy.
    explicit OutputDamageWatch(const std::string& socket_path);
    ~OutputDamageWatch();
    OutputDamageWatch(const OutputDamageWatch&) = delete;
    OutputDamageWatch& operator=(const OutputDamageWatch&) = delete;

    // Waits for a changed frame, then until none has come for `quiet`, at
    // most until `deadline`; the time of the last one, none when none came.
    std::optional<Clock::time_point> last_drawing(std::chrono::milliseconds quiet,
                                                  Clock::time_point deadline);
    // Waits until no changed frame has come for `quiet`, counted from now.
    void settle(std::chrono::milliseconds quiet, Clock::time_point deadline);

private:
    std::optional<Clock::time_point> watch(std::chrono::milliseconds quiet,
                                           Clock::time_point deadline, bool await_first);
    // Handles what has arrived, waiting at most until `until`.
    void dispatch(Clock::time_point until);
    void capture();

    static void bind_global(void* data, wl_registry* registry, std::uint32_t name,
                            const char* interface, std::uint32_t version);
    static void buffer_offered(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t format,
                               std::uint32_t width, std::uint32_t height, std::uint32_t stride);
    static void frame_ready(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t seconds_high,
                            std::uint32_t seconds_low, std::uint32_t nanoseconds);
    static void frame_failed(void* data, zwlr_screencopy_frame_v1* frame);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_output* output_ = nullptr;
    zwlr_screencopy_manager_v1* screencopy_ = nullptr;
    zwlr_screencopy_frame_v1* frame_ = nullptr;
    // Where the compositor copies each changed frame; never read here.
    wl_buffer* buffer_ = nullptr;
    std::optional<Clock::time_point> shown_;  // the latest frame not yet taken
    std::string failure_;                     // what went wrong inside a callback, thrown after it
};

}  // namespace bench
