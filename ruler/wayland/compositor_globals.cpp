/*
 * Turns the registry's announcements into bound globals and a list of described outputs. The
 * constructor listens to the registry and makes two round trips against one bound. During them
 * on_global fills the pointers and adds outputs, and each output's listeners write what they hear
 * into its OutputInfo. Outputs and the placement manager may be announced in either order. The
 * listeners keep plain pointers to the CompositorGlobals and to each OutputInfo, so both must keep
 * their addresses until the proxies are destroyed. missing() then judges what was gathered.
 */
#include "ruler/wayland/compositor_globals.h"

#include <algorithm>
#include <cstring>

#include "ruler/posix/server_answer.h"
#include "ruler/wayland/library_log.h"

namespace ruler::wayland {
namespace {

// wl_surface.damage_buffer came with version 4.
constexpr std::uint32_t compositor_version = 4;
// Changing a layer surface's layer came with version 2, the shell's own
// destructor with version 3.
constexpr std::uint32_t least_layer_shell_version = 2;
// The version asked for, where the one above is the least accepted: an offer of 2 is bound at 2,
// an offer of 4 at 3. The destructor has to ask which it was.
constexpr std::uint32_t layer_shell_version = 3;
// Version 2 tells the scale and when a description is complete.
constexpr std::uint32_t output_version = 2;
// Version 3 ends a description with wl_output's own done.
constexpr std::uint32_t output_placement_version = 3;
// Version 3 sends pointer events without the frame grouping we do not need.
constexpr std::uint32_t seat_version = 3;

// The pointer handed over with the listener. It leads to the heap object and not into the vector,
// so it holds when the vector grows.
OutputInfo& info_of(void* data) { return *static_cast<OutputInfo*>(data); }

// Transforms 1 and 3 are the quarter turns, 5 and 7 the same flipped, so the lowest bit alone
// tells whether width and height swap. Once there is a placement, a later geometry event leaves
// the position alone.
void on_geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                 std::int32_t, const char*, const char*, std::int32_t transform) {
    OutputInfo& info = info_of(data);
    // The odd transforms are the turned ones.
    info.sideways = (transform & 1) != 0;
    // Where no placement is offered, this is the best word on it there is.
    if (!info.placement) info.position = {x, y};
}

void on_mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
             std::int32_t) {
    // An output may list modes it is not using; those are passed over.
    if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<OutputInfo*>(data)->mode = {width, height};
}

void on_done(void* data, wl_output*) {
    OutputInfo& info = info_of(data);
    // Set before the call, so that the listener already finds an area. While the constructor runs
    // nobody can have set on_output_changed, hence the check.
    info.described = true;
    if (info.owner->on_output_changed) info.owner->on_output_changed(info);
}

void on_scale(void* data, wl_output*, std::int32_t factor) {
    // At least 1, because logical_size() divides by it.
    static_cast<OutputInfo*>(data)->scale = std::max(1, factor);
}

// Filled by name: the events of later versions than ours stay unset.
wl_output_listener make_output_listener() {
    // libwayland aborts on an event whose handler is null. Binding at output_version keeps the
    // later events away, so raising that version needs their handlers here first.
    wl_output_listener listener{};
    listener.geometry = on_geometry;
    listener.mode = on_mode;
    listener.done = on_done;
    listener.scale = on_scale;
    return listener;
}

// libwayland keeps the address of a listener and copies nothing, so this has to outlive every
// output.
const wl_output_listener output_listener = make_output_listener();

void on_logical_position(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
    info_of(data).position = {x, y};
}

// Before version 3 a placement ends with its own done, after wl_output's.
zxdg_output_v1_listener make_placement_listener() {
    zxdg_output_v1_listener listener{};
    listener.logical_position = on_logical_position;
    listener.logical_size = [](void* data, zxdg_output_v1*, std::int32_t width,
                               std::int32_t height) {
        info_of(data).told_logical_size = {width, height};
    };
    // Goes on to the same on_done, so with such a compositor on_output_changed can be called twice
    // for one change, and the second call has the new place.
    listener.done = [](void* data, zxdg_output_v1*) { on_done(data, info_of(data).output); };
    // Empty rather than unset: these two events come from version 2 on, which is within the
    // version bound.
    listener.name = [](void*, zxdg_output_v1*, const char*) {};
    listener.description = [](void*, zxdg_output_v1*, const char*) {};
    return listener;
}

const zxdg_output_v1_listener placement_listener = make_placement_listener();

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t version) {
    auto& globals = *static_cast<CompositorGlobals*>(data);
    // Binding a higher version than the one announced is a protocol error that ends the
    // connection, hence the smaller of the two.
    const auto bind = [&](const wl_interface& kind, std::uint32_t wanted) {
        return wl_registry_bind(registry, name, &kind, std::min(version, wanted));
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 &&
        version >= compositor_version) {
        globals.compositor =
            static_cast<wl_compositor*>(bind(wl_compositor_interface, compositor_version));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        globals.shm = static_cast<wl_shm*>(bind(wl_shm_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat_name) {
        // Only the name is noted, and the first seat wins. Zero stands for no seat.
        globals.seat_name = name;
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0 &&
               version >= least_layer_shell_version) {
        globals.layer_shell = static_cast<zwlr_layer_shell_v1*>(
            bind(zwlr_layer_shell_v1_interface, layer_shell_version));
    } else if (std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0) {
        globals.relative_pointers = static_cast<zwp_relative_pointer_manager_v1*>(
            bind(zwp_relative_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wp_fractional_scale_manager_v1_interface.name) == 0) {
        globals.fractional_scales = static_cast<wp_fractional_scale_manager_v1*>(
            bind(wp_fractional_scale_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
        globals.viewporter = static_cast<wp_viewporter*>(bind(wp_viewporter_interface, 1));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        globals.output_placement = static_cast<zxdg_output_manager_v1*>(
            bind(zxdg_output_manager_v1_interface, output_placement_version));
        // Places the outputs announced before the manager; those that come later are placed by
        // add_output.
        for (const auto& info : globals.outputs) globals.place_output(*info);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= output_version) {
        globals.add_output(name,
                           static_cast<wl_output*>(bind(wl_output_interface, output_version)));
    }
}

// The name may be that of any global; remove_output ignores one that is not an output's.
void on_global_remove(void* data, wl_registry*, std::uint32_t name) {
    static_cast<CompositorGlobals*>(data)->remove_output(name);
}

const wl_registry_listener registry_listener{on_global, on_global_remove};

}  // namespace

// Without the compositor's word the size is worked out from the mode: 3840 by 2160 turned sideways
// at scale 2 is 2160 by 3840, then 1080 by 1920. The division rounds down.
Size OutputInfo::logical_size() const {
    if (told_logical_size.width > 0 && told_logical_size.height > 0) return told_logical_size;
    const Size turned = sideways ? Size{mode.height, mode.width} : mode;
    return {turned.width / scale, turned.height / scale};
}

CompositorGlobals::CompositorGlobals(wl_display* display)
    : registry_(wl_display_get_registry(display)) {
    wl_registry_add_listener(registry_, &registry_listener, this);
    const posix::BoundTimer bound;
    // The first round trip brings the globals, the second what they tell of themselves.
    for (int trip = 0; trip < 2 && answer_ == Answer::given; ++trip) {
        // Any answer but given ends the loop and stays in answer_ for missing() to explain.
        answer_ = roundtrip_within(display, bound);
    }
}

// What was made from a manager goes before the manager, and the registry goes last.
// on_output_removed is not called here.
CompositorGlobals::~CompositorGlobals() {
    for (const auto& info : outputs) {
        if (info->placement) zxdg_output_v1_destroy(info->placement);
        wl_output_destroy(info->output);
    }
    if (output_placement) zxdg_output_manager_v1_destroy(output_placement);
    if (layer_shell) {
        // Its destructor request came with version 3.
        if (zwlr_layer_shell_v1_get_version(layer_shell) >= 3) {
            zwlr_layer_shell_v1_destroy(layer_shell);
        } else {
            // Frees the proxy on this side without sending a request, as version 2 has none to
            // send.
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layer_shell));
        }
    }
    if (relative_pointers) zwp_relative_pointer_manager_v1_destroy(relative_pointers);
    if (fractional_scales) wp_fractional_scale_manager_v1_destroy(fractional_scales);
    if (viewporter) wp_viewporter_destroy(viewporter);
    if (shm) wl_shm_destroy(shm);
    if (compositor) wl_compositor_destroy(compositor);
    wl_registry_destroy(registry_);
}

void CompositorGlobals::add_output(std::uint32_t name, wl_output* output) {
    auto info = std::make_unique<OutputInfo>();
    info->output = output;
    info->global_name = name;
    info->owner = this;
    // Listens before anything is dispatched again, so no event of the new output is lost.
    wl_output_add_listener(output, &output_listener, info.get());
    place_output(*info);
    outputs.push_back(std::move(info));
}

// Reached from both add_output and on_global; the check gives an output at most one placement,
// whichever came first.
void CompositorGlobals::place_output(OutputInfo& info) {
    if (!output_placement || info.placement) return;
    info.placement = zxdg_output_manager_v1_get_xdg_output(output_placement, info.output);
    zxdg_output_v1_add_listener(info.placement, &placement_listener, &info);
}

void CompositorGlobals::remove_output(std::uint32_t name) {
    const auto gone = std::find_if(outputs.begin(), outputs.end(),
                                   [&](const auto& info) { return info->global_name == name; });
    if (gone == outputs.end()) return;
    // Called while the entry and its proxies still exist, the last moment to let go of references
    // to this OutputInfo. The callback must not change the list, as the iterator is used again
    // below.
    if (on_output_removed) on_output_removed(**gone);
    if ((*gone)->placement) zxdg_output_v1_destroy((*gone)->placement);
    wl_output_destroy((*gone)->output);
    outputs.erase(gone);
}

// Each call makes a new proxy, which the destructor above does not release: it belongs to the
// caller. Needs a seat_name other than 0.
wl_seat* CompositorGlobals::bind_seat() const {
    return static_cast<wl_seat*>(
        wl_registry_bind(registry_, seat_name, &wl_seat_interface, seat_version));
}

// The connection is judged first: after a failed round trip a null global does not show that the
// compositor lacks it.
std::string CompositorGlobals::missing() const {
    if (answer_ == Answer::silent) return "it " + posix::silent_for_the_bound();
    if (answer_ == Answer::connection_failed) {
        const std::string said = take_library_message();
        return "it ended the connection" + (said.empty() ? "" : " (" + said + ")");
    }
    if (!layer_shell) return "it offers no layer shell (zwlr_layer_shell_v1, version 2 or later)";
    if (!compositor) return "it offers no wl_compositor of version 4 or later";
    if (!shm) return "it offers no shared memory (wl_shm)";
    // Being listed is not enough: an output's area stays empty until its first done.
    const bool any_shown = std::any_of(outputs.begin(), outputs.end(),
                                       [](const auto& info) { return !info->area().empty(); });
    if (!any_shown) return "it shows no output";
    return {};
}

}  // namespace ruler::wayland
