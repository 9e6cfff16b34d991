// The layer shell, the viewporter and the fractional-scale manager, as far as
// a ruler uses them: what each sets is kept on its surface until the commit.
#include <algorithm>

#include "tests/compositor/compositor_state.h"
#include "tests/compositor/fractional_scale_server_protocol.h"
#include "tests/compositor/layer_shell_server_protocol.h"
#include "tests/compositor/viewporter_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// Right for layer surfaces and viewports, whose user data is the Surface they belong to.
// Fractional scales and the managers carry the State instead and must not come here.
Surface& target_of(wl_resource* resource) {
    return *static_cast<Surface*>(wl_resource_get_user_data(resource));
}

// Requests that the tests take nothing from still have an empty handler: libwayland calls through
// this table, and a null entry would bring down the whole test when a client sends that request.
const struct zwlr_layer_surface_v1_interface layer_surface_requests = {
    .set_size =
        [](wl_client*, wl_resource* resource, std::uint32_t width, std::uint32_t height) {
            target_of(resource).layer_size = {static_cast<int>(width), static_cast<int>(height)};
        },
    .set_anchor = [](wl_client*, wl_resource*, std::uint32_t) {},
    .set_exclusive_zone = [](wl_client*, wl_resource*, std::int32_t) {},
    .set_margin =
        [](wl_client*, wl_resource* resource, std::int32_t top, std::int32_t, std::int32_t,
           std::int32_t left) {
            // The protocol gives the margins as top, right, bottom, left. Only the two that place
            // the surface are kept, turned into x and y: margins of 20, 0, 0, 300 become the point
            // (300, 20).
            target_of(resource).margin = {left, top};
        },
    .set_keyboard_interactivity = [](wl_client*, wl_resource*, std::uint32_t) {},
    .get_popup = [](wl_client*, wl_resource*, wl_resource*) {},
    .ack_configure = [](wl_client*, wl_resource*, std::uint32_t) {},
    .destroy = destroy_resource,
    .set_layer = [](wl_client*, wl_resource* resource,
                    std::uint32_t layer) { target_of(resource).layer_kind = layer; },
};

const struct zwlr_layer_shell_v1_interface layer_shell_requests = {
    .get_layer_surface =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource* surface,
           wl_resource* output, std::uint32_t layer, const char* name_space) {
            auto& state = *static_cast<State*>(wl_resource_get_user_data(resource));
            Surface& target = surface_of(surface);
            target.layer = true;
            // The pid comes from the client's socket, not from anything the client says of itself.
            // The driver tells its own ruler from a sibling by it, and ends siblings through it.
            wl_client_get_credentials(client, &target.pid, nullptr, nullptr);
            target.name_space = name_space;
            // A client may leave the choice of output to the compositor by naming none; it then
            // gets the first, index 0.
            target.output = output ? output_of(output).index : 0;
            target.layer_kind = layer;
            target.layer_resource = wl_resource_create(client, &zwlr_layer_surface_v1_interface,
                                                       wl_resource_get_version(resource), id);
            // Only the link to the resource is cleared when the layer surface goes. The Surface
            // keeps its entry in the list below, so the indices the tests hold go on meaning the
            // same surfaces.
            wl_resource_set_implementation(
                target.layer_resource, &layer_surface_requests, &target,
                [](wl_resource* gone) { target_of(gone).layer_resource = nullptr; });
            // Kept twice: as the latest one, and at the end of the list, whose order is that of
            // making and gives each surface its index.
            state.layer_surface = &target;
            state.layer_surfaces.push_back(&target);
        },
    .destroy = destroy_resource,
};

const struct wp_viewport_interface viewport_requests = {
    .destroy = destroy_resource,
    .set_source = [](wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t) {},
    .set_destination =
        [](wl_client*, wl_resource* resource, std::int32_t width, std::int32_t height) {
            Surface& target = target_of(resource);
            // A width and height of -1 together are the protocol's way to unset the destination.
            // The surface's size then follows from its buffer and buffer scale again, as if it had
            // no viewport.
            if (width == -1 && height == -1) {
                target.destination.reset();
            } else {
                target.destination = ruler::Size{width, height};
            }
        },
};

const struct wp_viewporter_interface viewporter_requests = {
    .destroy = destroy_resource,
    .get_viewport =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource* surface) {
            wl_resource* viewport = wl_resource_create(client, &wp_viewport_interface,
                                                       wl_resource_get_version(resource), id);
            // Gone, it takes the surface's destination with it.
            wl_resource_set_implementation(
                viewport, &viewport_requests, &surface_of(surface),
                [](wl_resource* gone) { target_of(gone).destination.reset(); });
        },
};

const struct wp_fractional_scale_v1_interface fractional_scale_requests = {
    .destroy = destroy_resource,
};

const struct wp_fractional_scale_manager_v1_interface fractional_scale_manager_requests = {
    .destroy = destroy_resource,
    .get_fractional_scale =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource*) {
            auto& state = *static_cast<State*>(wl_resource_get_user_data(resource));
            wl_resource* scale = wl_resource_create(client, &wp_fractional_scale_v1_interface,
                                                    wl_resource_get_version(resource), id);
            // The list holds just the live objects: the handler takes this one out when the client
            // destroys it or disconnects, before its memory is freed.
            wl_resource_set_implementation(
                scale, &fractional_scale_requests, &state, [](wl_resource* gone) {
                    auto& scales =
                        static_cast<State*>(wl_resource_get_user_data(gone))->fractional_scales;
                    scales.erase(std::find(scales.begin(), scales.end(), gone));
                });
            state.fractional_scales.push_back(scale);
            // Sent at once, so a client knows its scale before it draws without a change having to
            // happen first. The protocol counts in 120ths: 180 asks for a scale of 1.5.
            wp_fractional_scale_v1_send_preferred_scale(
                scale, static_cast<std::uint32_t>(state.options.preferred_scale));
        },
};

// A bind function has a fixed signature with no room for a request table, so the table is a
// template argument and small lambdas without captures pass on the rest. The data given to the
// global, here the State, becomes the resource's user data; it isn't owned, hence no destroy
// handler.
template <auto requests>
void bind_with_state(wl_client* client, void* data, std::uint32_t version, std::uint32_t id,
                     const wl_interface* interface) {
    wl_resource* resource = wl_resource_create(client, interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, requests, data, nullptr);
}

}  // namespace

void add_shells(State& state) {
    wl_global_create(state.display, &zwlr_layer_shell_v1_interface, 4, &state,
                     [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
                         bind_with_state<&layer_shell_requests>(client, data, version, id,
                                                                &zwlr_layer_shell_v1_interface);
                     });
    // A preferred scale of 0 stands for a compositor without fractional scaling. The viewporter is
    // then left out too, so a client can't stretch its buffer and has the whole-number buffer
    // scale alone to work with.
    if (state.options.preferred_scale == 0) return;
    wl_global_create(state.display, &wp_viewporter_interface, 1, &state,
                     [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
                         bind_with_state<&viewporter_requests>(client, data, version, id,
                                                               &wp_viewporter_interface);
                     });
    wl_global_create(state.display, &wp_fractional_scale_manager_v1_interface, 1, &state,
                     [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
                         bind_with_state<&fractional_scale_manager_requests>(
                             client, data, version, id, &wp_fractional_scale_manager_v1_interface);
                     });
}

}  // namespace wayland_driver
