// The shared-memory buffers a ruler's face is shown in, kept from paint to
// paint. The compositor may still read the one shown last, so a paint goes
// into a free one, which first catches up on what changed since it was drawn.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ruler/device_scaling.h"
#include "ruler/pixels.h"

namespace ruler::wayland {

class ShmBuffers {
public:
    explicit ShmBuffers(wl_shm* shm);
    ~ShmBuffers();
    ShmBuffers(const ShmBuffers&) = delete;
    ShmBuffers& operator=(const ShmBuffers&) = delete;

    // The face laid on device pixels by `scaling`, with `changed` (face
    // pixels) differing from what the buffers were last given, drawn into a
    // buffer the compositor is not reading. A new buffer size makes every
    // buffer anew.
    wl_buffer* draw(const Bitmap& face, const DeviceScaling& scaling,
                    const std::vector<Rect>& changed);

private:
    struct Buffer;
    Buffer& free_buffer();

    wl_shm* shm_;
    Size size_;  // device pixels
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace ruler::wayland
