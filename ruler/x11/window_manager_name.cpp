#include "ruler/x11/window_manager_name.h"

#include <X11/Xatom.h>

#include "ruler/x11/property_reply.h"
#include "ruler/x11/x_errors.h"

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>

namespace ruler::x11 {
namespace {

// Up to `longs` 32-bit units of the property, removing nothing.
void request_property(Display* dpy, Window window, Atom property, Atom type, long longs) {
    LockDisplay(dpy);
    xGetPropertyReq* req = nullptr;
    GetReq(GetProperty, req);
    req->window = static_cast<CARD32>(window);
    req->property = static_cast<CARD32>(property);
    req->type = static_cast<CARD32>(type);
    req->c_delete = xFalse;
    req->longOffset = 0;
    req->longLength = static_cast<CARD32>(longs);
    UnlockDisplay(dpy);
    SyncHandle();
}

}  // namespace

WindowManagerName::WindowManagerName(Display* display, const Atoms& atoms)
    : display_(display), atoms_(atoms) {
    on_root_.emplace(display, [&] {
        request_property(display, DefaultRootWindow(display), atoms.NET_SUPPORTING_WM_CHECK,
                         XA_WINDOW, 1);
    });
}

// The check window names itself while its manager lives; a manager gone
// leaves the root naming a window that may be gone too.
const std::string& WindowManagerName::get() {
    if (name_) return *name_;
    name_.emplace();
    const auto check = first_item(on_root_->wait(), XA_WINDOW);
    on_root_.reset();
    if (!check) return *name_;
    XErrorTrap gone(display_);
    AsyncReply mark(display_, [&] {
        request_property(display_, *check, atoms_.NET_SUPPORTING_WM_CHECK, XA_WINDOW, 1);
    });
    AsyncReply name(display_, [&] {
        request_property(display_, *check, atoms_.NET_WM_NAME, atoms_.UTF8_STRING, 64);
    });
    if (first_item(mark.wait(), XA_WINDOW) == check) {
        *name_ = text_items(name.wait(), atoms_.UTF8_STRING);
    }
    return *name_;
}

}  // namespace ruler::x11
