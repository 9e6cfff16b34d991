#include "ruler/x11/async_reply.h"

#include <poll.h>

#include <cstring>

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>

namespace ruler::x11 {
namespace {

// Sequence numbers wrap: compared by their distance.
bool done(Display* display, unsigned long request) {
    return static_cast<long>(LastKnownRequestProcessed(display) - request) >= 0;
}

}  // namespace

AsyncReply::AsyncReply(Display* display)
    : display_(display), request_(NextRequest(display)), handler_(new _XAsyncHandler{}) {
    handler_->next = display->async_handlers;
    handler_->data = reinterpret_cast<XPointer>(this);
    // Xlib hands every reply no newer handler took to each handler in turn,
    // the whole reply in one piece, and marks it the last request read.
    handler_->handler = [](Display* read_from, xReply* reply, char* bytes, int length,
                           XPointer data) -> Bool {
        auto* self = reinterpret_cast<AsyncReply*>(data);
        if (LastKnownRequestProcessed(read_from) != self->request_ || self->answered_) return False;
        const auto size = static_cast<std::size_t>(length);
        if (size >= sizeof(xReply) &&
            size == sizeof(xReply) + std::size_t{reply->generic.length} * 4) {
            self->reply_.resize(size);
            std::memcpy(self->reply_.data(), bytes, size);
        }
        self->answered_ = true;
        return True;
    };
    display->async_handlers = handler_.get();
}

AsyncReply::~AsyncReply() { stop_listening(); }

void AsyncReply::stop_listening() {
    if (!handler_) return;
    DeqAsyncHandler(display_, handler_.get());
    handler_.reset();
}

// An error instead of the reply goes to the error handler and marks the
// request read all the same. Xlib's flush sends the request and takes what
// has arrived, replies among it; asking how many events are queued would not
// read on while any are.
std::span<const std::byte> AsyncReply::wait() {
    XFlush(display_);
    while (!answered_ && !done(display_, request_)) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, -1);
        XFlush(display_);
    }
    stop_listening();
    return reply_;
}

}  // namespace ruler::x11
