#include "tests/window/driver/window_requests.h"

#include <X11/Xutil.h>

namespace window_driver {

void request_close(const XConnection& x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x.atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.get(), window, False, NoEventMask, &event);
    XSync(x.get(), False);
}

void request_activation(const XConnection& x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // a pager or the user asks
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.get(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(x.get(), False);
}

PlainWindow::PlainWindow(const XConnection& x, ruler::Rect area, ruler::Rgb colour) : x_(x) {
    XColor exact{};
    exact.red = static_cast<unsigned short>(colour.r * 257);
    exact.green = static_cast<unsigned short>(colour.g * 257);
    exact.blue = static_cast<unsigned short>(colour.b * 257);
    XAllocColor(x.get(), DefaultColormap(x.get(), DefaultScreen(x.get())), &exact);
    const unsigned long pixel = exact.pixel;
    window_ = XCreateSimpleWindow(x.get(), x.root(), area.left, area.top,
                                  static_cast<unsigned>(area.width()),
                                  static_cast<unsigned>(area.height()), 0, 0, pixel);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = area.left;
    hints.y = area.top;
    hints.width = area.width();
    hints.height = area.height();
    XSetWMNormalHints(x.get(), window_, &hints);
    XMapRaised(x.get(), window_);
    XSync(x.get(), False);
}

PlainWindow::~PlainWindow() {
    XDestroyWindow(x_.get(), window_);
    XSync(x_.get(), False);
}

void PlainWindow::bring_to_front() {
    request_activation(x_, window_);
    XRaiseWindow(x_.get(), window_);
    XSetInputFocus(x_.get(), window_, RevertToPointerRoot, CurrentTime);
    XSync(x_.get(), False);
}

}  // namespace window_driver
