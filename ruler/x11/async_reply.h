// One request's reply, taken whenever it arrives: requests asked together
// wait for the server once, and the program works on while they travel.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Xlib's own handler record, kept out of every file that includes this one.
struct _XInternalAsync;

namespace ruler::x11 {

class AsyncReply {
public:
    // Listens before `request` (the one request it makes) is buffered: Xlib
    // keeps replies only of requests it sent while a handler listened.
    template <class Request>
    AsyncReply(Display* display, Request request) : AsyncReply(display) {
        request();
    }
    ~AsyncReply();
    AsyncReply(const AsyncReply&) = delete;
    AsyncReply& operator=(const AsyncReply&) = delete;

    // The whole reply, its first 32 bytes and what follows; empty when the
    // server answered with an error. Waits for it if it has not come.
    std::span<const std::byte> wait();

private:
    explicit AsyncReply(Display* display);
    void stop_listening();

    Display* display_;
    unsigned long request_;
    std::unique_ptr<_XInternalAsync> handler_;
    bool answered_ = false;
    std::vector<std::byte> reply_;
};

}  // namespace ruler::x11
