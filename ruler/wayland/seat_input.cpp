/*
 * Turns the events of a seat's pointer into calls on one sink. The seat's capabilities decide when
 * the pointer, and with it the relative pointer where the compositor offers one, is made or
 * released. Events reach the object through the data pointer given with each listener, and go on
 * to the sink set last by listen; without a sink they are dropped.
 */
#include "ruler/wayland/seat_input.h"

#include <linux/input-event-codes.h>

namespace ruler::wayland {
namespace {

Point whole_pixels(wl_fixed_t x, wl_fixed_t y) {
    // Fixed point with 8 fraction bits; shifting rounds towards minus infinity.
    return {x >> 8, y >> 8};
}

SeatInput& input_of(void* data) { return *static_cast<SeatInput*>(data); }

}  // namespace

// The listeners are filled by name: the events of later versions than ours stay unset.
struct SeatInput::Listeners {
    static void capabilities(void* data, wl_seat*, std::uint32_t capabilities) {
        input_of(data).on_capabilities(capabilities);
    }
    // Empty handlers are needed too: libwayland aborts when an event arrives whose listener entry
    // is null.
    static void name(void*, wl_seat*, const char*) {}

    static void enter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface,
                      wl_fixed_t x, wl_fixed_t y) {
        SeatInput& input = input_of(data);
        // The surface is null when it was destroyed while the event was under way, and it may be
        // another than the one listened to, such as one being replaced.
        if (!surface || surface != input.surface_ || !input.sink_) return;
        // The compositor accepts a cursor only with the serial of the enter event, so it is set
        // here, on every entry.
        input.cursor_.show_on(input.pointer_, serial, input.sink_->output_scale());
        input.sink_->pointer_moved(whole_pixels(x, y));
    }
    // While the button is held the pointer stays ours; otherwise nothing follows.
    static void leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
    static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
        SeatInput& input = input_of(data);
        if (input.sink_) input.sink_->pointer_moved(whole_pixels(x, y));
    }
    static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
                       std::uint32_t state) {
        SeatInput& input = input_of(data);
        if (button == BTN_LEFT && input.sink_) {
            input.sink_->left_button(state == WL_POINTER_BUTTON_STATE_PRESSED);
        }
    }
    static void axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

    // The accelerated motion: what moves the cursor.
    static void relative_motion(void* data, zwp_relative_pointer_v1*, std::uint32_t, std::uint32_t,
                                wl_fixed_t dx, wl_fixed_t dy, wl_fixed_t, wl_fixed_t) {
        SeatInput& input = input_of(data);
        // The fractions are kept, so that a sink summing many small motions loses nothing to
        // rounding.
        if (input.sink_)
            input.sink_->pointer_shifted(wl_fixed_to_double(dx), wl_fixed_to_double(dy));
    }

    static wl_seat_listener seat() {
        wl_seat_listener listener{};
        listener.capabilities = capabilities;
        listener.name = name;
        return listener;
    }
    static wl_pointer_listener pointer() {
        wl_pointer_listener listener{};
        listener.enter = enter;
        listener.leave = leave;
        listener.motion = motion;
        listener.button = button;
        listener.axis = axis;
        return listener;
    }
};

const wl_seat_listener SeatInput::seat_listener = Listeners::seat();
const zwp_relative_pointer_v1_listener SeatInput::relative_listener{Listeners::relative_motion};
const wl_pointer_listener SeatInput::pointer_listener = Listeners::pointer();

SeatInput::SeatInput(const CompositorGlobals& globals, DefaultCursor& cursor)
    : seat_(globals.bind_seat()), relative_pointers_(globals.relative_pointers), cursor_(cursor) {
    // The listener holds this object's address, so the object must stay where it is until the seat
    // is destroyed.
    wl_seat_add_listener(seat_, &seat_listener, this);
}

SeatInput::~SeatInput() {
    if (relative_pointer_) zwp_relative_pointer_v1_destroy(relative_pointer_);
    if (pointer_) wl_pointer_release(pointer_);
    wl_seat_destroy(seat_);
}

// Both pointers are borrowed: whoever passed them must call this again, with null or a successor,
// before either is destroyed.
void SeatInput::listen(wl_surface* surface, InputSink* sink) {
    surface_ = surface;
    sink_ = sink;
}

// A seat gains its pointer when the first mouse appears, and may lose it.
void SeatInput::on_capabilities(std::uint32_t capabilities) {
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    // Capabilities come as the whole set each time, so an event that leaves the pointer bit as it
    // was changes nothing here.
    if (pointer && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &pointer_listener, this);
        if (relative_pointers_) {
            relative_pointer_ =
                zwp_relative_pointer_manager_v1_get_relative_pointer(relative_pointers_, pointer_);
            zwp_relative_pointer_v1_add_listener(relative_pointer_, &relative_listener, this);
        }
    } else if (!pointer && pointer_) {
        // The relative pointer goes before the pointer it was made from, and both are set to null
        // so that a pointer gained later is made anew.
        if (relative_pointer_) zwp_relative_pointer_v1_destroy(relative_pointer_);
        relative_pointer_ = nullptr;
        wl_pointer_release(pointer_);
        pointer_ = nullptr;
    }
}

}  // namespace ruler::wayland
