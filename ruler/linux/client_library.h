// A backend's client library, loaded when that backend is chosen rather than
// with the program: a ruler on Wayland maps no Xlib, one on X11 no
// libwayland-client, and a system without one still runs the other backend.
// The library's calls are ours to define, each forwarding through a table of
// addresses filled when the library is loaded, so the backends call them as
// they would call a linked library.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>

namespace ruler::client_libraries {

class ClientLibrary {
public:
    // `names` and `addresses` are parallel: the calls made of the library.
    constexpr ClientLibrary(const char* soname, std::span<const char* const> names,
                            std::span<void*> addresses)
        : soname_(soname), names_(names), addresses_(addresses) {}
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    // Loads the library and finds every call, once; where it cannot, false,
    // and `error` names the library and what is missing.
    bool load(std::string& error);
    // Lets the library go when its backend was not taken; nothing of it may
    // be in use.
    void unload();
    // A call's address, by its place in the table. Where nothing loaded the
    // library first (a test that drives a backend directly), it is loaded
    // here, and a library that cannot be loaded ends the program.
    void* address(std::size_t call) {
        if (!loaded_.load(std::memory_order_acquire)) load_or_exit();
        return addresses_[call];
    }

private:
    bool load_locked(std::string& error);
    void load_or_exit();

    const char* soname_;
    std::span<const char* const> names_;
    std::span<void*> addresses_;
    void* handle_ = nullptr;
    std::atomic<bool> loaded_ = false;
    std::mutex loading_;
};

}  // namespace ruler::client_libraries

// A library's table and our definitions of its calls, from its list of calls:
// `CALLS(CALL)` names each as CALL(result, name, parameters, arguments). The
// definitions must agree with the library's own declarations, so a wrong
// entry does not compile. Defines `library` in this file.
#define RULER_CALL_PLACE(result, name, parameters, arguments) name##_call,
#define RULER_CALL_NAME(result, name, parameters, arguments) #name,
#define RULER_CALL_FORWARD(result, name, parameters, arguments)                              \
    extern "C" result name parameters {                                                      \
        return reinterpret_cast<decltype(&::name)>(ruler::client_libraries::library.address( \
            ruler::client_libraries::name##_call)) arguments;                                \
    }
#define RULER_CLIENT_LIBRARY(soname, CALLS)                         \
    namespace ruler::client_libraries {                             \
    namespace {                                                     \
    enum Call : std::size_t { CALLS(RULER_CALL_PLACE) call_count }; \
    constexpr const char* names[] = {CALLS(RULER_CALL_NAME)};       \
    void* addresses[call_count];                                    \
    constinit ClientLibrary library(soname, names, addresses);      \
    }                                                               \
    }                                                               \
    CALLS(RULER_CALL_FORWARD)
