// The shared-memory buffers a ruler's face is shown in, kept from paint to
// paint. The compositor may still read the one shown last, so a paint goes
// into a free one. At scale one the face is drawn straight into a buffer;
// a scaled one is laid on device pixels into a buffer, which first catches up
// on what changed since it was drawn.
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

    // Whether a face of `size` is drawn in a buffer, as `face_memory` gives.
    static bool drawn_in_place(Size size, int scale_120ths);
    // A buffer the compositor is not reading, for a face of `size` drawn in
    // place; a buffer given earlier is kept as long as it is of that size.
    Bitmap face_memory(Size size);
    // Whether the compositor may still be reading the face drawn in a buffer.
    bool read(const Bitmap& face) const;

    // The buffer holding the face laid on device pixels by `scaling`: the
    // one it is drawn in, or else a free one it is drawn into, with
    // `changed` (face pixels) differing from what the buffers were last
    // given. A new buffer size makes every buffer anew.
    wl_buffer* draw(const Bitmap& face, const DeviceScaling& scaling,
                    const std::vector<Rect>& changed);

private:
    struct Buffer;
    void fit(Size size);
    Buffer& free_buffer();
    Buffer* holding(const Bitmap& face) const;

    wl_shm* shm_;
    Size size_;  // device pixels
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace ruler::wayland
