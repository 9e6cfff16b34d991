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
