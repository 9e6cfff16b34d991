/*
 * Defines the libwayland-client functions the program calls, each forwarding to an address looked
 * up when the library is loaded. The list of calls above all feeds one macro, which makes the
 * table and the forwarding functions from it. wl_proxy_marshal_flags takes variadic arguments,
 * which can't be passed on as they stand, so it gathers them into an array by the request's
 * signature and sends them through wl_proxy_marshal_array_flags, itself one of the forwarded
 * calls.
 */
#include "ruler/linux/wayland_client_calls.h"

#include <wayland-client-core.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Each call: its result, name, parameters, and the arguments passed on; the
// requests' variadic marshalling is defined apart, below.
#define WAYLAND_CLIENT_CALLS(CALL)                                                            \
    CALL(void, wl_display_cancel_read, (wl_display * display), (display))                     \
    CALL(wl_display*, wl_display_connect, (const char* name), (name))                         \
    CALL(void, wl_display_disconnect, (wl_display * display), (display))                      \
    CALL(int, wl_display_dispatch_pending, (wl_display * display), (display))                 \
    CALL(int, wl_display_flush, (wl_display * display), (display))                            \
    CALL(int, wl_display_get_error, (wl_display * display), (display))                        \
    CALL(int, wl_display_get_fd, (wl_display * display), (display))                           \
    CALL(uint32_t, wl_display_get_protocol_error,                                             \
         (wl_display * display, const wl_interface** interface, uint32_t* id),                \
         (display, interface, id))                                                            \
    CALL(int, wl_display_prepare_read, (wl_display * display), (display))                     \
    CALL(int, wl_display_read_events, (wl_display * display), (display))                      \
    CALL(int, wl_display_roundtrip, (wl_display * display), (display))                        \
    CALL(void, wl_log_set_handler_client, (wl_log_func_t handler), (handler))                 \
    CALL(int, wl_proxy_add_listener, (wl_proxy * proxy, void (**listener)(void), void* data), \
         (proxy, listener, data))                                                             \
    CALL(void, wl_proxy_destroy, (wl_proxy * proxy), (proxy))                                 \
    CALL(uint32_t, wl_proxy_get_version, (wl_proxy * proxy), (proxy))                         \
    CALL(wl_proxy*, wl_proxy_marshal_array_flags,                                             \
         (wl_proxy * proxy, uint32_t opcode, const wl_interface* interface, uint32_t version, \
          uint32_t flags, wl_argument* arguments),                                            \
         (proxy, opcode, interface, version, flags, arguments))

// The enum and the name table are expanded from the same list, so a call's place fits both:
// wl_display_cancel_read is 0, wl_display_connect is 1. Entries can be added or reordered without
// touching anything else.
RULER_CLIENT_LIBRARY("libwayland-client.so.0", WAYLAND_CLIENT_CALLS)

namespace ruler::client_libraries {
namespace {

// libwayland refuses a message with more arguments than this.
constexpr int most_arguments = 20;

// libwayland 1.22 answers this with wl_proxy_get_interface; in every version
// a proxy begins with its object, and an object with its interface.
const wl_interface* interface_of(wl_proxy* proxy) {
    // The first cast step reads the pointer at the very start of the proxy, which is the object's
    // interface; the proxy must not be null.
    return *reinterpret_cast<const wl_interface* const*>(proxy);
}

// Reads a request's arguments as its signature lists them: a leading version
// and a '?' (may be null) only qualify the type that follows.
void read_arguments(const char* signature, va_list list, wl_argument* arguments) {
    // Counts arguments, not signature characters. For "2u?o" the '2' is skipped, 'u' fills slot 0,
    // '?' is skipped and 'o' fills slot 1, so count ends at 2.
    int count = 0;
    for (const char* type = signature; *type && count < most_arguments; ++type) {
        wl_argument& argument = arguments[count];
        switch (*type) {
            case 'i':
                argument.i = va_arg(list, int32_t);
                break;
            case 'u':
                argument.u = va_arg(list, uint32_t);
                break;
            case 'f':
                // wl_fixed_t is an integer with 8 fraction bits, so 1.5 travels as 384 and is read
                // as an integer, not as a double.
                argument.f = va_arg(list, wl_fixed_t);
                break;
            case 's':
                argument.s = va_arg(list, const char*);
                break;
            case 'o':
            case 'n':
                // For a new id the protocol headers pass a null pointer as a placeholder, so a
                // pointer has to be read here; taking a 32-bit id instead would not match what was
                // passed.
                argument.o = va_arg(list, wl_object*);
                break;
            case 'a':
                argument.a = va_arg(list, wl_array*);
                break;
            case 'h':
                argument.h = va_arg(list, int32_t);
                break;
            default:
                // Continues the for loop, not the switch, and so passes over the ++count below: a
                // qualifier uses up no slot.
                continue;
        }
        ++count;
    }
}

}  // namespace

// The library object is local to this file, so the code that picks a backend loads and unloads it
// through this reference.
ClientLibrary& wayland_client() { return library; }

}  // namespace ruler::client_libraries

// Every request the protocol headers make inline comes here.
extern "C" wl_proxy* wl_proxy_marshal_flags(wl_proxy* proxy, uint32_t opcode,
                                            const wl_interface* interface, uint32_t version,
                                            uint32_t flags, ...) {
    wl_argument arguments[ruler::client_libraries::most_arguments];
    va_list list;
    va_start(list, flags);
    // The signature comes from the proxy's own interface, because the `interface` parameter
    // describes the object the request creates and is null when it creates none. The opcode
    // indexes the methods unchecked, so it must be one of that interface's requests.
    ruler::client_libraries::read_arguments(
        ruler::client_libraries::interface_of(proxy)->methods[opcode].signature, list, arguments);
    va_end(list);
    return wl_proxy_marshal_array_flags(proxy, opcode, interface, version, flags, arguments);
}
