/*
 * Keeps a pool of equally sized shared-memory buffers and gives out one that is not busy, adding
 * another when all are. A buffer turns busy when draw returns it and free again when the
 * compositor's release event is dispatched. A face is either drawn by the caller in memory from
 * face_memory, which draw recognises by its address, or copied by draw through the scaling, for
 * which each buffer remembers the area it lags behind by.
 */
#include "ruler/wayland/shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruler::wayland {

struct ShmBuffers::Buffer {
    Buffer(wl_shm* shm, Size size);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    wl_buffer* buffer = nullptr;
    // Laid out as the buffer's format, a colour's bytes as the word it takes.
    Rgb* pixels = nullptr;
    std::size_t bytes = 0;
    int stride = 0;  // pixels
    // Its address is the release listener's data, so a buffer must not move in memory; the list
    // therefore holds pointers.
    bool busy = false;
    // Face pixels this buffer has not been given yet.
    Rect stale;
};

namespace {

const wl_buffer_listener buffer_listener{
    [](void* data, wl_buffer*) { static_cast<bool*>(data)[0] = false; }};

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("cannot ") + what +
                             " for the face: " + std::strerror(errno));
}

}  // namespace

ShmBuffers::Buffer::Buffer(wl_shm* shm, Size size)
    : bytes(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4),
      stride(size.width) {
    const int fd = memfd_create("ruler-face", MFD_CLOEXEC);
    if (fd < 0) fail("create shared memory");
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        // The destructor does not run when a constructor throws, so each failure closes the
        // descriptor itself.
        close(fd);
        fail("size shared memory");
    }
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        close(fd);
        fail("map shared memory");
    }
    pixels = static_cast<Rgb*>(mapped);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
    buffer = wl_shm_pool_create_buffer(pool, 0, size.width, size.height, size.width * 4,
                                       WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the memory; the pool is only how it was handed over.
    wl_shm_pool_destroy(pool);
    // The mapping outlives the descriptor, and libwayland sends the compositor a duplicate of it.
    close(fd);
    wl_buffer_add_listener(buffer, &buffer_listener, &busy);
}

ShmBuffers::Buffer::~Buffer() {
    wl_buffer_destroy(buffer);
    munmap(pixels, bytes);
}

ShmBuffers::ShmBuffers(wl_shm* shm) : shm_(shm) {}

ShmBuffers::~ShmBuffers() = default;

bool ShmBuffers::drawn_in_place(Size size, int scale_120ths) {
    return DeviceScaling(size, scale_120ths).device_size() == size;
}

void ShmBuffers::fit(Size size) {
    if (size == size_) return;
    // Busy buffers go as well, and with them the memory behind every bitmap face_memory gave for
    // the old size.
    buffers_.clear();
    size_ = size;
}

ShmBuffers::Buffer& ShmBuffers::free_buffer() {
    for (const auto& buffer : buffers_) {
        if (!buffer->busy) return *buffer;
    }
    auto& added = buffers_.emplace_back(std::make_unique<Buffer>(shm_, size_));
    // New memory holds no face yet, so all of it is stale; draw relies on device_area to cut this
    // down to the buffer.
    added->stale = {0, 0, 1 << 30, 1 << 30};
    return *added;
}

ShmBuffers::Buffer* ShmBuffers::holding(const Bitmap& face) const {
    for (const auto& buffer : buffers_) {
        if (buffer->pixels == face.pixels().data()) return buffer.get();
    }
    return nullptr;
}

Bitmap ShmBuffers::face_memory(Size size) {
    fit(size);
    // This does not mark the buffer busy: until draw is called with the face, another call may
    // return the same memory.
    Buffer& buffer = free_buffer();
    return {size, {buffer.pixels, buffer.bytes / sizeof(Rgb)}};
}

bool ShmBuffers::read(const Bitmap& face) const {
    const Buffer* buffer = holding(face);
    return buffer && buffer->busy;
}

wl_buffer* ShmBuffers::draw(const Bitmap& face, const DeviceScaling& scaling,
                            const std::vector<Rect>& changed) {
    fit(scaling.device_size());
    if (Buffer* drawn_in = holding(face)) {
        drawn_in->busy = true;
        return drawn_in->buffer;
    }
    for (const auto& buffer : buffers_) {
        // Busy buffers collect the change too. With two buffers, a change drawn into the first
        // stays stale in the second, whose next turn then covers that change and the newer one
        // together.
        for (const Rect part : changed) buffer->stale = buffer->stale.unite(part);
    }
    Buffer& buffer = free_buffer();
    const Rect area = scaling.device_area(buffer.stale);
    // Every row of the area reads the same columns of the face.
    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x) columns.push_back(scaling.source({x, 0}).x);
    for (int y = area.top; y < area.bottom; ++y) {
        Rgb* row = buffer.pixels + static_cast<std::ptrdiff_t>(y) * buffer.stride + area.left;
        // Straight from the face's row: a checked look per device pixel
        // outweighed the rest of the drawing.
        const Rgb* source = face.pixels().data() +
                            static_cast<std::ptrdiff_t>(scaling.source({0, y}).y) * face.width();
        for (const int column : columns) *row++ = source[column];
    }
    buffer.stale = {};
    // Marked before the caller attaches it. The release that clears this comes only for a buffer
    // that was attached and committed.
    buffer.busy = true;
    return buffer.buffer;
}

}  // namespace ruler::wayland
