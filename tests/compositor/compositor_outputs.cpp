// wl_output and xdg-output: the outputs the options ask for, each describing
// itself to a client when bound and again when the test says.
#include <algorithm>

#include "tests/compositor/compositor_state.h"
#include "tests/compositor/xdg_output_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// Holds for a wl_output and an xdg_output resource alike, since both carry their Output as user
// data.
Output& mutable_output_of(wl_resource* resource) {
    return *static_cast<Output*>(wl_resource_get_user_data(resource));
}

// A gone resource leaves the output's list.
void forget(std::vector<wl_resource*>& resources, wl_resource* gone) {
    // The resource must be in the list, as erasing at end() is undefined. Each one is added once
    // when made and taken out once, by its destroy handler.
    resources.erase(std::find(resources.begin(), resources.end(), gone));
}

void describe_to(const Output& output, wl_resource* bound) {
    // The physical size is the mode over 4, in millimetres: 1280 x 1024 becomes 320 x 256. The
    // position is sent as 0, 0 for a further output too; its true place goes out through
    // xdg-output.
    wl_output_send_geometry(bound, 0, 0, output.mode.width / 4, output.mode.height / 4,
                            WL_OUTPUT_SUBPIXEL_UNKNOWN, "test", "output",
                            WL_OUTPUT_TRANSFORM_NORMAL);
    wl_output_send_mode(bound, WL_OUTPUT_MODE_CURRENT, output.mode.width, output.mode.height,
                        60000);
    const int version = wl_resource_get_version(bound);
    // A client that bound an older version doesn't know the newer events and must not be sent
    // them. The done event comes last, as it tells the client that the description is complete.
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION) wl_output_send_scale(bound, output.scale);
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION) wl_output_send_done(bound);
}

void place_to(const Output& output, wl_resource* placement) {
    zxdg_output_v1_send_logical_position(placement, output.position.x, output.position.y);
    zxdg_output_v1_send_logical_size(placement, output.logical_size.width,
                                     output.logical_size.height);
    zxdg_output_v1_send_done(placement);
}

const struct wl_output_interface output_requests = {.release = destroy_resource};

void bind_output(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    Output& output = *static_cast<Output*>(data);
    wl_resource* bound =
        wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    // libwayland calls this handler both on a release request and when the client disconnects, so
    // describe() doesn't send to a freed resource.
    wl_resource_set_implementation(bound, &output_requests, data, [](wl_resource* gone) {
        forget(mutable_output_of(gone).bound, gone);
    });
    output.bound.push_back(bound);
    describe_to(output, bound);
}

const struct zxdg_output_v1_interface xdg_output_requests = {.destroy = destroy_resource};

const struct zxdg_output_manager_v1_interface xdg_output_manager_requests = {
    .destroy = destroy_resource,
    .get_xdg_output =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource* bound) {
            // The output is found through the client's own wl_output resource, and the new
            // resource points at the same Output. It is told its place at once, since a client
            // waits for these events after asking.
            Output& output = mutable_output_of(bound);
            wl_resource* placement = wl_resource_create(client, &zxdg_output_v1_interface,
                                                        wl_resource_get_version(resource), id);
            wl_resource_set_implementation(
                placement, &xdg_output_requests, &output,
                [](wl_resource* gone) { forget(mutable_output_of(gone).placements, gone); });
            output.placements.push_back(placement);
            place_to(output, placement);
        },
};

void bind_xdg_output_manager(wl_client* client, void* data, std::uint32_t version,
                             std::uint32_t id) {
    wl_resource* manager = wl_resource_create(client, &zxdg_output_manager_v1_interface,
                                              static_cast<int>(version), id);
    wl_resource_set_implementation(manager, &xdg_output_manager_requests, data, nullptr);
}

}  // namespace

void add_outputs(State& state) {
    const CompositorOptions& options = state.options;
    // The outputs are held by pointer, so this reference and the addresses given to the globals
    // stay good while the vector grows.
    auto& first = *state.outputs.emplace_back(std::make_unique<Output>());
    first.mode = options.mode;
    first.scale = options.output_scale;
    first.logical_size = options.logical_size.value_or(ruler::Size{
        options.mode.width / options.output_scale, options.mode.height / options.output_scale});
    for (const auto& further : options.further_outputs) {
        auto& output = *state.outputs.emplace_back(std::make_unique<Output>());
        // Counted after the output was added: the second makes the size 2 and gets index 1.
        output.index = state.outputs.size() - 1;
        // A further output has one logical pixel to each pixel of its mode, and its scale is left
        // at the default.
        output.mode = output.logical_size = further.size;
        output.position = further.position;
    }
    for (const auto& output : state.outputs) {
        wl_global_create(state.display, &wl_output_interface, 3, output.get(), bind_output);
    }
    // Offered only where wl_output can't tell enough: a logical size that is not simply the mode
    // over the scale, or outputs at different positions.
    if (options.logical_size || !options.further_outputs.empty()) {
        wl_global_create(state.display, &zxdg_output_manager_v1_interface, 1, &state,
                         bind_xdg_output_manager);
    }
}

// The logical place goes ahead of the wl_output events, so a client that acts on the wl_output's
// done has already been sent it. The events are queued here and leave with the next flush.
void describe(const Output& output) {
    for (wl_resource* placement : output.placements) place_to(output, placement);
    for (wl_resource* bound : output.bound) describe_to(output, bound);
}

const Output& output_of(wl_resource* output) { return mutable_output_of(output); }

}  // namespace wayland_driver
