#include "ruler/x11/x11_window.h"

#include <X11/Xatom.h>

#include <utility>

#include "ruler/x11/self_management.h"
#include "ruler/x11/window_manager.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {
namespace {

Window create_top_level(Display* display, const TrueColorVisual& visual, Size size) {
    XSetWindowAttributes attributes{};
    // What the server shows of the window before the face reaches it: a new
    // strip, a part another client cleared, a size a window manager forced.
    attributes.background_pixel =
        PixelValues(channel_masks(visual.visual))(fixed_system_colors.face);
    attributes.border_pixel = 0;
    attributes.colormap = visual.colormap;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = ExposureMask | StructureNotifyMask | FocusChangeMask | ButtonPressMask |
                            ButtonReleaseMask | ButtonMotionMask | LeaveWindowMask |
                            VisibilityChangeMask | PropertyChangeMask;
    return XCreateWindow(
        display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(size.width),
        static_cast<unsigned>(size.height), 0, visual.depth, InputOutput, visual.visual,
        CWBackPixel | CWBorderPixel | CWColormap | CWBitGravity | CWEventMask, &attributes);
}

}  // namespace

X11Window::X11Window(Display* display, const Atoms& atoms, WindowManagerName& manager_name,
                     const TrueColorVisual& visual, WindowClient& client,
                     const ProgramIdentity& identity, std::string own_executable)
    : PosixWindow(client, std::move(own_executable)),
      display_(display),
      atoms_(atoms),
      manager_name_(manager_name),
      window_(create_top_level(display, visual, client.client_size())),
      parent_(DefaultRootWindow(display)),
      painter_(display, visual, window_),
      band_(display, atoms, window_),
      size_(client.client_size()) {
    set_window_properties(display_, atoms_, window_, identity);
    set_size_hints(display_, window_, bounds());
}

X11Window::~X11Window() {
    if (!destroyed_) XDestroyWindow(display_, window_);
    XFlush(display_);
}

// Some tiling managers (spectrwm) move a floating window only when asked
// through EWMH, and some decorating ones (awesome) only through the server;
// the gravity is static both ways, so the window's own corner goes there.
void X11Window::move_to(Point top_left) {
    const bool through_manager = shown_ && window_manager_does(atoms_.NET_MOVERESIZE_WINDOW);
    tracker_.requested(top_left, NextRequest(display_));
    if (!shown_) return;
    if (through_manager) {
        constexpr long static_gravity_xy_from_program = StaticGravity | 1 << 8 | 1 << 9 | 1 << 12;
        send_to_window_manager(display_, window_, atoms_.NET_MOVERESIZE_WINDOW,
                               {static_gravity_xy_from_program, top_left.x, top_left.y, 0, 0});
    } else {
        XMoveWindow(display_, window_, top_left.x, top_left.y);
    }
}

void X11Window::resize(Size size) {
    size_ = size;
    // The window manager holds a resize to the size hints: they go first.
    set_size_hints(display_, window_, bounds());
    size_asked_again_ = {};
    if (shown_) request_size();
}

void X11Window::request_size() {
    // A window manager answers it like a move.
    tracker_.requested(tracker_.position(), NextRequest(display_));
    size_request_ = NextRequest(display_);
    XResizeWindow(display_, window_, static_cast<unsigned>(size_.width),
                  static_cast<unsigned>(size_.height));
}

void X11Window::set_stay_on_top(bool on_top) {
    if (window_manager_does(atoms_.NET_WM_STATE_ABOVE)) {
        // Remove 0, add 1; the last item says a program asks, not a pager.
        const long above = static_cast<long>(atoms_.NET_WM_STATE_ABOVE);
        send_to_window_manager(display_, window_, atoms_.NET_WM_STATE,
                               {on_top ? 1 : 0, above, 0, 1, 0});
    } else {
        band_.set_on_top(on_top);
    }
}

// Placed and sized before mapping, with the position marked as the user's,
// so that a window manager keeps it where the program centred it.
void X11Window::show() {
    const Point at = tracker_.position();
    const std::string& manager = manager_name_.get();
    self_managed_ = window_manager_cannot_keep_ruler(manager);
    if (self_managed_) manage_itself(display_, window_);
    focus_taken_back_ = self_managed_ && window_manager_takes_focus_back(manager);
    tracker_.forget_requests();
    set_size_hints(display_, window_, bounds());
    tracker_.requested(at, NextRequest(display_));
    size_request_ = NextRequest(display_);
    XMoveResizeWindow(display_, window_, at.x, at.y, static_cast<unsigned>(size_.width),
                      static_cast<unsigned>(size_.height));
    // Its report brings the server's time before the map's does: the time the
    // first activation asks with.
    XChangeProperty(display_, window_, atoms_.RULER_TIME_PROBE, XA_STRING, 8, PropModeAppend,
                    nullptr, 0);
    XMapWindow(display_, window_);
    shown_ = true;
    // The face follows the map at once, composed while the server maps,
    // instead of waiting for the map's report: without a window manager it
    // lands on the mapped window, and one that maps the window later exposes
    // it, which brings the face again.
    XFlush(display_);
    invalidate(Rect::at({}, size_));
    paint();
}

void X11Window::update() {
    keep_above_ordinary_windows();
    paint_if_needed();
}

void X11Window::paint_if_needed() {
    if (mapped_ && !closed()) paint();
}

void X11Window::paint() {
    for (const Rect part : repaint_.repaint(client_, system_colors())) {
        pending_puts_.sent(part, NextRequest(display_));
        painter_.put(repaint_.shown(), part);
    }
}

bool X11Window::window_manager_does(Atom feature) const {
    return !self_managed_ && window_manager_supports(display_, atoms_, feature);
}

void X11Window::request_focus(Time time) {
    if (window_manager_does(atoms_.NET_ACTIVE_WINDOW)) {
        // Source 1: the program itself asks.
        send_to_window_manager(display_, window_, atoms_.NET_ACTIVE_WINDOW,
                               {1, static_cast<long>(time), 0, 0, 0});
        return;
    }
    // As on Windows, the window the user turns to also comes forward in its band.
    const Window cover = band_.highest_ordinary_cover();
    if (cover != None) band_.raise_over(cover);
    if (focus_taken_back_) {
        if (!focused_) {
            focused_ = true;
            client_.activated();
        }
        return;
    }
    XErrorTrap trap(display_);
    XSetInputFocus(display_, window_, RevertToParent, time);
}

}  // namespace ruler::x11
