// A seat with a pointer only, which the test moves and presses, and its
// relative motion; the shape a client sets for it is kept.
#include <linux/input-event-codes.h>

#include <algorithm>

#include "tests/compositor/compositor_state.h"
#include "tests/compositor/relative_pointer_server_protocol.h"

namespace wayland_driver {
namespace {

using State = TestCompositor::State;

// Only for resources made with the State as user data: the seat, the pointers and the relative
// pointers with their manager. Keyboards and touches carry null.
State& state_of(wl_resource* resource) {
    return *static_cast<State*>(wl_resource_get_user_data(resource));
}

const struct wl_pointer_interface pointer_requests = {
    .set_cursor =
        [](wl_client*, wl_resource* resource, std::uint32_t, wl_resource* surface, std::int32_t x,
           std::int32_t y) {
            State& state = state_of(resource);
            // A client hides the pointer by setting a null surface, which is kept as no cursor at
            // all. The serial is not looked at, so a cursor set for an earlier enter counts as
            // well.
            state.cursor = surface ? &surface_of(surface) : nullptr;
            state.cursor_hotspot = {x, y};
        },
    .release = destroy_resource,
};

// Asked for only if a client misreads the capabilities.
const struct wl_keyboard_interface keyboard_requests = {.release = destroy_resource};
const struct wl_touch_interface touch_requests = {.release = destroy_resource};

const struct wl_seat_interface seat_requests = {
    .get_pointer =
        [](wl_client* client, wl_resource* resource, std::uint32_t id) {
            State& state = state_of(resource);
            wl_resource* pointer = wl_resource_create(client, &wl_pointer_interface,
                                                      wl_resource_get_version(resource), id);
            // The handler runs on a release request and on the client's disconnect, and keeps the
            // list to resources that can still be sent events. has_pointer() reads the same list,
            // so it turns false again once the last pointer is gone.
            wl_resource_set_implementation(
                pointer, &pointer_requests, &state, [](wl_resource* gone) {
                    auto& pointers = state_of(gone).pointers;
                    pointers.erase(std::find(pointers.begin(), pointers.end(), gone));
                });
            state.pointers.push_back(pointer);
        },
    .get_keyboard =
        [](wl_client* client, wl_resource* resource, std::uint32_t id) {
            // The client named a new id, and libwayland needs an object made for it, or later
            // requests on that id would be errors. Nothing is kept, as no key or touch is ever
            // sent from here.
            wl_resource_set_implementation(
                wl_resource_create(client, &wl_keyboard_interface,
                                   wl_resource_get_version(resource), id),
                &keyboard_requests, nullptr, nullptr);
        },
    .get_touch =
        [](wl_client* client, wl_resource* resource, std::uint32_t id) {
            wl_resource_set_implementation(
                wl_resource_create(client, &wl_touch_interface, wl_resource_get_version(resource),
                                   id),
                &touch_requests, nullptr, nullptr);
        },
    .release = destroy_resource,
};

const struct zwp_relative_pointer_v1_interface relative_pointer_requests = {.destroy =
                                                                                destroy_resource};

const struct zwp_relative_pointer_manager_v1_interface relative_pointer_manager_requests = {
    .destroy = destroy_resource,
    .get_relative_pointer =
        [](wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource*) {
            // The wl_pointer the client names is left aside: shift_pointer() sends the same motion
            // to each relative pointer, whichever pointer it was made for.
            State& state = state_of(resource);
            wl_resource* relative = wl_resource_create(client, &zwp_relative_pointer_v1_interface,
                                                       wl_resource_get_version(resource), id);
            wl_resource_set_implementation(
                relative, &relative_pointer_requests, &state, [](wl_resource* gone) {
                    auto& relatives = state_of(gone).relative_pointers;
                    relatives.erase(std::find(relatives.begin(), relatives.end(), gone));
                });
            state.relative_pointers.push_back(relative);
        },
};

}  // namespace

void add_seat(State& state) {
    // Without the global a client finds no relative motion to ask for, and is left with the
    // positions on its surface that point_at() sends.
    if (state.options.relative_motion) {
        wl_global_create(
            state.display, &zwp_relative_pointer_manager_v1_interface, 1, &state,
            [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
                wl_resource* manager =
                    wl_resource_create(client, &zwp_relative_pointer_manager_v1_interface,
                                       static_cast<int>(version), id);
                wl_resource_set_implementation(manager, &relative_pointer_manager_requests, data,
                                               nullptr);
            });
    }
    wl_global_create(state.display, &wl_seat_interface, 3, &state,
                     [](wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
                         wl_resource* seat = wl_resource_create(client, &wl_seat_interface,
                                                                static_cast<int>(version), id);
                         wl_resource_set_implementation(seat, &seat_requests, data, nullptr);
                         // A client waits for the capabilities before it asks for a pointer, so
                         // they are sent as soon as it binds the seat.
                         wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_POINTER);
                         if (version >= WL_SEAT_NAME_SINCE_VERSION)
                             wl_seat_send_name(seat, "seat0");
                     });
}

bool TestCompositor::has_pointer() const { return !state_->pointers.empty(); }

// Points at the layer surface made last, even if it is gone by now; then the overload below sends
// nothing.
void TestCompositor::point_at(ruler::Point at) {
    if (state_->layer_surfaces.empty()) return;
    point_at(at, state_->layer_surfaces.size() - 1);
}

// An index past the list throws, while a surface that is gone is passed over in silence. The first
// call on a surface sends an enter with the position, and a later one on the same surface only a
// motion, as the protocol asks for an enter before motions.
void TestCompositor::point_at(ruler::Point at, std::size_t which) {
    State& state = *state_;
    wl_resource* surface = state.layer_surfaces.at(which)->resource;
    if (!surface) return;
    // Wayland's fixed-point numbers have 8 fractional bits: 5 is sent as 5 * 256 = 1280.
    const wl_fixed_t x = wl_fixed_from_int(at.x);
    const wl_fixed_t y = wl_fixed_from_int(at.y);
    for (wl_resource* pointer : state.pointers) {
        if (state.pointer_surface == surface) {
            wl_pointer_send_motion(pointer, 0, x, y);
        } else {
            // The pointer leaves the surface it was over, where that is still there.
            if (state.pointer_surface) {
                wl_pointer_send_leave(pointer, ++state.serial, state.pointer_surface);
            }
            wl_pointer_send_enter(pointer, ++state.serial, surface, x, y);
        }
    }
    // Set after the loop, so that each pointer in it is judged by the same earlier surface. With
    // no pointer bound it stays as it was: otherwise a pointer made later would get a motion on a
    // surface it had never entered.
    if (!state.pointers.empty()) state.pointer_surface = surface;
    // Flushed here, so the events are on their way without waiting for the compositor's next turn
    // of serving.
    wl_display_flush_clients(state.display);
}

void TestCompositor::shift_pointer(ruler::Point by) {
    const wl_fixed_t dx = wl_fixed_from_int(by.x);
    const wl_fixed_t dy = wl_fixed_from_int(by.y);
    for (wl_resource* relative : state_->relative_pointers) {
        // The same step is sent as the accelerated and the unaccelerated motion, so a client gets
        // one answer from either. The pointer's place on its surface is not changed by this; that
        // takes point_at().
        zwp_relative_pointer_v1_send_relative_motion(relative, 0, 0, dx, dy, dx, dy);
    }
    wl_display_flush_clients(state_->display);
}

// A button event carries no position: the client takes the one from its last enter or motion, so
// point_at() has to come before a press. Each event gets a new serial, the release as well as the
// press.
void TestCompositor::press(bool pressed) {
    for (wl_resource* pointer : state_->pointers) {
        wl_pointer_send_button(
            pointer, ++state_->serial, 0, BTN_LEFT,
            pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    }
    wl_display_flush_clients(state_->display);
}

}  // namespace wayland_driver
