/*
 * Acts on windows from outside through client messages and direct Xlib calls, and shows a plain
 * coloured window to stand beside or over another. Messages go either straight to a window or to
 * the root, where a window manager listens. Operations end in XSync, so the server has processed
 * them on return, though the program or manager addressed may not have reacted yet.
 */
#include "tests/window/driver/window_requests.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace window_driver {

namespace {

// A client message about `window` of the kind the conventions give, sent to
// `to` with `mask`, then waited for.
void send_message(const XConnection& x, Window to, long mask, Window window, const char* type,
                  long first) {
    // Zeroed, so the data items after the first two go out as 0.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atom(type);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.get(), to, False, mask, &event);
    XSync(x.get(), False);
}

}  // namespace

// With an empty event mask the server delivers the event to the client that created the window,
// whatever events it has selected.
void request_close(const XConnection& x, Window window) {
    send_message(x, window, NoEventMask, window, "WM_PROTOCOLS",
                 static_cast<long>(x.atom("WM_DELETE_WINDOW")));
}

void request_close_through_root(const XConnection& x, Window window) {
    send_message(x, x.root(), SubstructureRedirectMask | SubstructureNotifyMask, window,
                 "WM_PROTOCOLS", static_cast<long>(x.atom("WM_DELETE_WINDOW")));
}

void request_activation(const XConnection& x, Window window) {
    // 2: a pager or the user asks.
    send_message(x, x.root(), SubstructureRedirectMask | SubstructureNotifyMask, window,
                 "_NET_ACTIVE_WINDOW", 2);
}

PlainWindow::PlainWindow(const XConnection& x, ruler::Rect area, ruler::Rgb colour,
                         const char* window_type)
    : x_(x) {
    XColor exact{};
    // Widens 8 bits to X's 16 so that both ends of the range are exact: 0 stays 0, 255 * 257 =
    // 65535.
    exact.red = static_cast<unsigned short>(colour.r * 257);
    exact.green = static_cast<unsigned short>(colour.g * 257);
    exact.blue = static_cast<unsigned short>(colour.b * 257);
    XAllocColor(x.get(), DefaultColormap(x.get(), DefaultScreen(x.get())), &exact);
    const unsigned long pixel = exact.pixel;
    window_ = XCreateSimpleWindow(x.get(), x.root(), area.left, area.top,
                                  static_cast<unsigned>(area.width()),
                                  static_cast<unsigned>(area.height()), 0, 0, pixel);
    if (window_type) {
        const Atom type = x.atom(window_type);
        // Format 32 data is passed to Xlib as an array of longs, which is the size of an Atom, so
        // the address of `type` serves directly.
        XChangeProperty(x.get(), window_, x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    }
    XSizeHints hints{};
    // Marks position and size as chosen by the user, which asks a window manager to keep them. Set
    // before mapping, because a manager reads the hints when it takes the window.
    hints.flags = USPosition | USSize;
    hints.x = area.left;
    hints.y = area.top;
    hints.width = area.width();
    hints.height = area.height();
    XSetWMNormalHints(x.get(), window_, &hints);
    XMapRaised(x.get(), window_);
    XSync(x.get(), False);
}

// Uses the connection given to the constructor, held by reference, so that must outlive this
// window.
PlainWindow::~PlainWindow() {
    XDestroyWindow(x_.get(), window_);
    XSync(x_.get(), False);
}

// The request serves a running window manager; the direct raise and focus do the work when there
// is none.
void PlainWindow::bring_to_front() {
    request_activation(x_, window_);
    XRaiseWindow(x_.get(), window_);
    XSetInputFocus(x_.get(), window_, RevertToPointerRoot, CurrentTime);
    XSync(x_.get(), False);
}

}  // namespace window_driver
