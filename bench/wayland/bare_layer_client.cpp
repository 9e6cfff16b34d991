// The floor the Wayland rulers are measured against: the least a layer-shell
// client does to show a prepared 579 x 51 picture. One shared-memory buffer,
// one layer surface in the top layer, anchored top and left; no input, no
// output of its own choosing. Plain C calls only, so that it loads nothing
// but libwayland-client.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "layer_shell_protocol.h"

namespace {

constexpr int width = 579;
constexpr int height = 51;
// Four bytes a pixel with no padding: 579 * 4 = 2316 bytes a row, so the whole picture takes 2316
// * 51 = 118116 bytes.
constexpr int stride = width * 4;

// The listeners' shared state, passed to them as their data pointer. global fills in the first
// three; main must set surface and buffer before it dispatches again, since configure uses both.
struct Client {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* layer_shell = nullptr;
    wl_surface* surface = nullptr;
    wl_buffer* buffer = nullptr;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bare_layer_client: %s\n", what);
    std::exit(1);
}

// Made before the connection exists, as a ruler composes its face.
int prepared_picture() {
    // A new memfd is empty, and writing to a mapping beyond the end of its file raises SIGBUS, so
    // ftruncate must come before the fill.
    const int file = memfd_create("bare", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, stride * height) != 0) fail("cannot make the picture's file");
    // MAP_SHARED puts the pixels into the file itself, which the compositor maps in its turn; a
    // private mapping would leave it reading zeros.
    void* mapped = mmap(nullptr, stride * height, PROT_WRITE, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) fail("cannot map the picture");
    auto* pixels = static_cast<std::uint32_t*>(mapped);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every tenth column is dark for its top 12 rows, and blue follows x everywhere. At x
            // = 20, y = 5 the pixel is 0x000014, at x = 21 it is 0xf0f015, and at x = 300, y = 20
            // it is 0xf0f02c, as 300 % 256 is 44.
            const std::uint32_t tick = x % 10 == 0 && y < 12 ? 0 : 0xf0;
            pixels[y * width + x] = tick << 16 | tick << 8 | static_cast<std::uint32_t>(x % 256);
        }
    }
    return file;
}

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto* client = static_cast<Client*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        // A surface takes its version from the compositor object, and wl_surface_damage_buffer,
        // which configure calls, needs version 4.
        client->compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        client->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        client->layer_shell = static_cast<zwlr_layer_shell_v1*>(
            wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    }
}

void global_remove(void*, wl_registry*, std::uint32_t) {}

void configure(void* data, zwlr_layer_surface_v1* layer_surface, std::uint32_t serial,
               std::uint32_t, std::uint32_t) {
    auto* client = static_cast<Client*>(data);
    // The acknowledgement must precede the commit that answers it. The suggested size is ignored,
    // and the pixels never change, so each configure can attach the same buffer.
    zwlr_layer_surface_v1_ack_configure(layer_surface, serial);
    wl_surface_attach(client->surface, client->buffer, 0, 0);
    wl_surface_damage_buffer(client->surface, 0, 0, width, height);
    wl_surface_commit(client->surface);
}

void closed(void*, zwlr_layer_surface_v1*) { std::exit(0); }

}  // namespace

int main() {
    const int picture = prepared_picture();
    wl_display* display = wl_display_connect(nullptr);
    if (!display) fail("cannot connect to the Wayland compositor");
    Client client;
    // libwayland keeps the pointer, not a copy; this local stays valid because main never returns.
    const wl_registry_listener registry_listener{global, global_remove};
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, &client);
    // The globals are announced before the reply to the roundtrip, so the fields are filled in by
    // the time it returns.
    if (wl_display_roundtrip(display) < 0) fail("lost the Wayland compositor");
    if (!client.compositor || !client.shm || !client.layer_shell) {
        fail("the compositor lacks a compositor, shared memory or the layer shell");
    }

    wl_shm_pool* pool = wl_shm_create_pool(client.shm, picture, stride * height);
    client.buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    client.surface = wl_compositor_create_surface(client.compositor);
    zwlr_layer_surface_v1* layer_surface = zwlr_layer_shell_v1_get_layer_surface(
        client.layer_shell, client.surface, nullptr, ZWLR_LAYER_SHELL_V1_LAYER_TOP, "bare");
    const zwlr_layer_surface_v1_listener layer_listener{configure, closed};
    zwlr_layer_surface_v1_add_listener(layer_surface, &layer_listener, &client);
    // An edge-to-edge stretch needs opposite anchors; with only top and left, a size of zero would
    // be a protocol error.
    zwlr_layer_surface_v1_set_size(layer_surface, width, height);
    zwlr_layer_surface_v1_set_anchor(
        layer_surface, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // This first commit carries no buffer: it asks for the configure event, and attaching a
    // picture before that is a protocol error.
    wl_surface_commit(client.surface);

    while (wl_display_dispatch(display) >= 0) {
    }
    fail("lost the Wayland compositor");
}
