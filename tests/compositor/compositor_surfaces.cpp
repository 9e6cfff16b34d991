// wl_compositor: surfaces, their buffers, damage and frame callbacks; regions
// are taken and ignored.
#include "tests/compositor/compositor_state.h"
#include "tests/compositor/layer_shell_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// The cast works because the listener is the first member of BufferRef, so both share one address;
// moving that field would break it. Unlinking and clearing the resource here leaves a later drop()
// nothing to remove from a list that dies with the buffer.
void on_buffer_gone(wl_listener* listener, void*) {
    auto* ref = reinterpret_cast<BufferRef*>(listener);
    wl_list_remove(&ref->listener.link);
    ref->resource = nullptr;
}

// A copy of what the client drew, read at the commit as a compositor reads it.
ruler::Bitmap pixels_of(wl_resource* buffer) {
    // Null for a buffer that is not shared memory; such a commit then shows an empty bitmap.
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    if (!shm) return {};
    const int width = wl_shm_buffer_get_width(shm);
    const int height = wl_shm_buffer_get_height(shm);
    const int stride = wl_shm_buffer_get_stride(shm);
    ruler::Bitmap copy(width, height);
    // The memory belongs to the client, which may shrink its file meanwhile. Between begin and end
    // libwayland catches the bus error this would raise, so every read of the pixels stays inside
    // the pair.
    wl_shm_buffer_begin_access(shm);
    const auto* bytes = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm));
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed width times 4, so the row is found on the byte
        // pointer before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * stride);
        for (int x = 0; x < width; ++x) {
            // Red lies in bits 16 to 23, green in 8 to 15, blue in 0 to 7, and the top byte is
            // dropped: 0xFF102030 becomes 0x10, 0x20, 0x30.
            const std::uint32_t value = row[x];
            copy.set_pixel(
                x, y,
                {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)});
        }
    }
    wl_shm_buffer_end_access(shm);
    return copy;
}

const struct wl_region_interface region_requests = {
    .destroy = destroy_resource,
    .add = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    .subtract = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t) {},
};

const struct wl_surface_interface surface_requests = {
    .destroy = destroy_resource,
    .attach =
        [](wl_client*, wl_resource* resource, wl_resource* buffer, std::int32_t, std::int32_t) {
            Surface& surface = surface_of(resource);
            surface.attached.hold(buffer);
            surface.buffer_attached = true;
        },
    // Surface damage is taken as the whole buffer: the rulers damage buffer pixels.
    .damage =
        [](wl_client*, wl_resource* resource, std::int32_t, std::int32_t, std::int32_t,
           std::int32_t) {
            surface_of(resource).damage.push_back({0, 0, 1 << 30, 1 << 30});
        },
    .frame =
        [](wl_client* client, wl_resource* resource, std::uint32_t id) {
            // The callback gets no request handlers, as wl_callback has no requests; it waits here
            // until the next commit answers and destroys it.
            surface_of(resource).frames.push_back(
                wl_resource_create(client, &wl_callback_interface, 1, id));
        },
    .set_opaque_region = [](wl_client*, wl_resource*, wl_resource*) {},
    .set_input_region = [](wl_client*, wl_resource*, wl_resource*) {},
    .commit = [](wl_client*, wl_resource* resource) { surface_of(resource).commit(); },
    .set_buffer_transform = [](wl_client*, wl_resource*, std::int32_t) {},
    .set_buffer_scale = [](wl_client*, wl_resource* resource,
                           std::int32_t scale) { surface_of(resource).buffer_scale = scale; },
    .damage_buffer =
        [](wl_client*, wl_resource* resource, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height) {
            surface_of(resource).damage.push_back(ruler::Rect::at({x, y}, {width, height}));
        },
    .offset = nullptr,
};

const struct wl_compositor_interface compositor_requests = {
    .create_surface =
        [](wl_client* client, wl_resource* resource, std::uint32_t id) {
            auto& state = *static_cast<State*>(wl_resource_get_user_data(resource));
            // Each surface has its own allocation because its address becomes the resource's user
            // data and must hold while the vector grows. The entry stays after the client destroys
            // the wl_surface, so its commits can still be read.
            auto& surface = *state.surfaces.emplace_back(std::make_unique<Surface>());
            surface.state = &state;
            surface.resource = wl_resource_create(client, &wl_surface_interface,
                                                  wl_resource_get_version(resource), id);
            wl_resource_set_implementation(surface.resource, &surface_requests, &surface,
                                           [](wl_resource* gone) {
                                               // Runs for a destroy request and for a client's
                                               // disconnect alike. Dropping both references unlinks
                                               // their listeners from buffers that may outlive the
                                               // surface.
                                               Surface& gone_surface = surface_of(gone);
                                               gone_surface.resource = nullptr;
                                               if (gone_surface.state->pointer_surface == gone)
                                                   gone_surface.state->pointer_surface = nullptr;
                                               gone_surface.attached.drop();
                                               gone_surface.shown.drop();
                                               gone_surface.frames.clear();
                                           });
        },
    .create_region =
        [](wl_client* client, wl_resource*, std::uint32_t id) {
            wl_resource* region = wl_resource_create(client, &wl_region_interface, 1, id);
            wl_resource_set_implementation(region, &region_requests, nullptr, nullptr);
        },
};

}  // namespace

// Dropping first keeps the one listener from being linked into two buffers' lists. A null buffer
// leaves the reference empty, which is how a client's null attach arrives.
void BufferRef::hold(wl_resource* buffer) {
    drop();
    if (!buffer) return;
    resource = buffer;
    listener.notify = on_buffer_gone;
    wl_resource_add_destroy_listener(buffer, &listener);
}

// The resource is set exactly while the listener is linked, so a second drop, or one after the
// buffer has gone, skips the removal.
void BufferRef::drop() {
    if (resource) wl_list_remove(&listener.link);
    resource = nullptr;
}

Surface& surface_of(wl_resource* surface) {
    return *static_cast<Surface*>(wl_resource_get_user_data(surface));
}

void destroy_resource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

// A buffer replaced by another is released at once, as a compositor that
// copied it would.
void Surface::commit() {
    // Starting from the current state carries over what this commit does not replace: a commit
    // that changes only the margin repeats the last buffer's pixels in its entry.
    Commit next = current;
    next.damage = std::move(damage);
    damage.clear();
    if (buffer_attached) {
        buffer_attached = false;
        // A null attach, or a buffer destroyed between attach and commit, gives an empty bitmap
        // instead of keeping the old pixels.
        next.buffer = attached.resource ? pixels_of(attached.resource) : ruler::Bitmap();
        // Attaching A, then B, then B again, with a commit after each, releases A at the second
        // commit and nothing at the third, since B is still the one shown.
        if (shown.resource && shown.resource != attached.resource) {
            wl_buffer_send_release(shown.resource);
        }
        // The shown reference takes the buffer before the attached one lets go, as the drop clears
        // the pointer read here.
        shown.hold(attached.resource);
        attached.drop();
    }
    next.buffer_scale = buffer_scale;
    next.destination = destination;
    next.margin = margin;
    next.output = output;
    next.layer = layer_kind;
    // Copied before the move into the history; the other way round, current would be left with
    // moved-from members.
    current = next;
    commits.push_back(std::move(next));
    // Each callback is answered once, at the commit itself and with time 0, so a client waiting
    // for a frame is not paced by a display refresh.
    for (wl_resource* frame : frames) {
        wl_callback_send_done(frame, 0);
        wl_resource_destroy(frame);
    }
    frames.clear();
    // A surface first configured while configures are held waits for the release.
    if (configured || !state->configures_held) configure();
}

// An unset size differs from every size, so the first call for a layer surface sends a configure
// even for 0 by 0. After that only a change sends one: commits asking for 300x40, 300x40 and
// 300x50 give two configures, each with a fresh serial. Surfaces without a layer resource, such as
// a cursor's, get none.
void Surface::configure() {
    if (layer_resource && configured != layer_size) {
        configured = layer_size;
        zwlr_layer_surface_v1_send_configure(layer_resource, ++state->serial,
                                             static_cast<std::uint32_t>(layer_size.width),
                                             static_cast<std::uint32_t>(layer_size.height));
    }
}

// Version 4 is the highest a client can bind, which is why the surface table may leave offset
// null: that request came with version 5.
void add_surfaces(State& state) {
    wl_global_create(
        state.display, &wl_compositor_interface, 4, &state,
        [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
            wl_resource* resource =
                wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
            wl_resource_set_implementation(resource, &compositor_requests, data, nullptr);
        });
    // Adds wl_shm with its two mandatory formats, ARGB8888 and XRGB8888, both of which fit the way
    // pixels_of reads a pixel.
    wl_display_init_shm(state.display);
}

}  // namespace wayland_driver
