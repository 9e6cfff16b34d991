/*
 * Opens a client library at run time and fills its address table, all under the loading_ lock.
 * load_locked expects its caller to hold that lock, since one thread can't take a std::mutex
 * twice.
 */
#include "ruler/linux/client_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace ruler::client_libraries {

bool ClientLibrary::load(std::string& error) {
    const std::lock_guard lock(loading_);
    return load_locked(error);
}

bool ClientLibrary::load_locked(std::string& error) {
    if (loaded_.load(std::memory_order_relaxed)) return true;
    void* handle = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        error = std::string("cannot load ") + soname_ + ": " + dlerror();
        return false;
    }
    for (std::size_t call = 0; call < names_.size(); ++call) {
        addresses_[call] = dlsym(handle, names_[call]);
        if (!addresses_[call]) {
            error = std::string(soname_) + " has no " + names_[call];
            // Addresses found so far stay in the table, but loaded_ is still false, so the next
            // load fills it afresh.
            dlclose(handle);
            return false;
        }
    }
    handle_ = handle;
    // Comes last and with release order: a thread that reads true in address() without the lock
    // then sees the filled table.
    loaded_.store(true, std::memory_order_release);
    return true;
}

void ClientLibrary::unload() {
    const std::lock_guard lock(loading_);
    if (!loaded_.load(std::memory_order_relaxed)) return;
    loaded_.store(false, std::memory_order_relaxed);
    dlclose(handle_);
    handle_ = nullptr;
}

void ClientLibrary::load_or_exit() {
    const std::lock_guard lock(loading_);
    std::string error;
    if (load_locked(error)) return;
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
}

}  // namespace ruler::client_libraries
