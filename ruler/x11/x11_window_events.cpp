// What the X server tells the ruler window, translated for the window's client.
#include <X11/Xatom.h>

#include "ruler/x11/event_time.h"
#include "ruler/x11/window_manager.h"
#include "ruler/x11/x11_window.h"
#include "ruler/x11/x_errors.h"

namespace ruler::x11 {

void X11Window::handle(const XEvent& event) {
    pending_puts_.done_up_to(event.xany.serial);
    if (const Time time = time_of(event)) server_time_ = time;
    // The root's motions are a handed-over face drag's, none of the band's.
    if (event.type != MotionNotify && band_.heard(event)) return;
    switch (event.type) {
        case Expose:
            // A resize exposes the new strip just before the face sent for it
            // arrives; any other loss means the face is all sent again.
            if (!pending_puts_.redraws(Rect::at({event.xexpose.x, event.xexpose.y},
                                                {event.xexpose.width, event.xexpose.height}),
                                       event.xexpose.serial)) {
                repaint_.forget_shown(size_);
            }
            break;
        case ConfigureNotify:
            on_configure(event.xconfigure);
            break;
        case ReparentNotify:
            parent_ = event.xreparent.parent;
            break;
        case MapNotify:
            if (!mapped_) {
                mapped_ = true;
                // What changed since the face went with the map leaves before
                // the focus request's questions to the server.
                paint_if_needed();
                request_focus(server_time_);
            }
            break;
        case UnmapNotify:
            mapped_ = false;
            break;
        case DestroyNotify:
            on_destroyed(event.xdestroywindow);
            break;
        case FocusIn:
            on_focus_in(event.xfocus);
            break;
        case FocusOut:
            on_focus_out(event.xfocus);
            break;
        case ButtonPress:
            on_button_press(event.xbutton);
            break;
        case ButtonRelease:
            on_button_release(event.xbutton);
            break;
        case MotionNotify:
            on_motion(event.xmotion);
            break;
        case LeaveNotify:
            face_drag_.pointer_left(event.xcrossing.serial >= let_go_request_);
            break;
        case VisibilityNotify:
            on_visibility(event.xvisibility);
            break;
        case ClientMessage:
            on_client_message(event.xclient);
            break;
        default:
            break;
    }
}

// A window manager's synthetic notice carries root coordinates; a real one
// is relative to the parent, which after reparenting is the manager's frame.
void X11Window::on_configure(const XConfigureEvent& event) {
    if (event.window != window_) return;
    keep_own_size(event);
    Point at{event.x, event.y};
    const Window root = DefaultRootWindow(display_);
    using Source = PositionTracker::Source;
    Source source = event.send_event ? Source::window_manager : Source::server;
    if (!event.send_event && parent_ != root) {
        source = Source::frame;
        Window child = None;
        XErrorTrap trap(display_);
        if (!XTranslateCoordinates(display_, window_, root, 0, 0, &at.x, &at.y, &child)) {
            return;
        }
    }
    tracker_.reported(at, event.serial, source);
}

// A window manager may hold the window at another size than its own (i3
// keeps a floating window at least 75 x 50): it is asked once more for the
// window's size. Meanwhile the face is painted at its own size, and the rest
// of the window shows the background, which is the face colour.
void X11Window::keep_own_size(const XConfigureEvent& event) {
    const Size held{event.width, event.height};
    // Older notices may still tell of a size asked for before the last one.
    if (held == size_ || event.serial < size_request_ || size_asked_again_ == size_) return;
    size_asked_again_ = size_;
    request_size();
}

// Grabs move the focus only for their duration; the pointer's own focus
// notices concern windows below the pointer, not this one.
void X11Window::on_focus_in(const XFocusChangeEvent& event) {
    if (event.detail == NotifyPointer || focus_taken_back_) return;
    // A window manager holds the keyboard while it moves the window.
    if (event.mode == NotifyUngrab) face_drag_.manager_let_go();
    focused_ = true;
    client_.activated();
}

void X11Window::on_focus_out(const XFocusChangeEvent& event) {
    // A window manager holds the keyboard while it moves the window.
    if (event.mode == NotifyGrab) face_drag_.manager_grabbed();
    if (event.mode == NotifyGrab || event.detail == NotifyPointer ||
        event.detail == NotifyInferior || focus_taken_back_) {
        return;
    }
    focused_ = false;
    client_.deactivated();
}

void X11Window::on_button_press(const XButtonEvent& event) {
    if (event.button != Button1) return;
    // What a window manager weighs a later activation request against.
    const long user_time = static_cast<long>(event.time);
    XChangeProperty(display_, window_, atoms_.NET_WM_USER_TIME, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&user_time), 1);
    // A drag handed to the window manager ends without a release reaching us.
    face_drag_.forget();
    // As on Windows, a click on an inactive window activates it first.
    if (!focused_) request_focus(event.time);
    const Point client{event.x, event.y};
    if (client_.hit_test(client) == HitArea::face) {
        // What the server reports from here on is where the user puts the window.
        tracker_.forget_requests();
        face_drag_.press({event.x_root, event.y_root}, tracker_.position());
        return;
    }
    // The press's implicit grab brings the release even from outside the window.
    client_.mouse_down(client);
}

void X11Window::on_button_release(const XButtonEvent& event) {
    if (event.button != Button1) return;
    if (face_drag_.active()) {
        face_drag_.release({event.x_root, event.y_root});
        return;
    }
    client_.mouse_up({event.x, event.y});
}

void X11Window::on_motion(const XMotionEvent& event) {
    if (face_drag_.active()) {
        face_drag_.motion({event.x_root, event.y_root});
    } else if (event.window == window_) {
        client_.mouse_move({event.x, event.y});
    }
}

// Without a window manager to keep it in the band above the others, the
// window raises itself whenever another one covers part of it.
void X11Window::on_visibility(const XVisibilityEvent& event) {
    if (event.state != VisibilityUnobscured) band_.recheck();
}

// Without a window manager the ruler keeps its own band, yielding only to
// windows marked on top themselves, so that two such rulers never fight.
void X11Window::keep_above_ordinary_windows() {
    const Window cover = band_.cover_if_due();
    if (cover != None && !window_manager_does(atoms_.NET_WM_STATE_ABOVE)) band_.raise_over(cover);
}

// Some desktop tools destroy windows they do not own: the ruler then ends as
// if it were closed, and never touches the window again.
void X11Window::on_destroyed(const XDestroyWindowEvent& event) {
    if (event.window != window_) return;
    destroyed_ = true;
    mapped_ = false;
    client_.close_requested();
}

// The root's messages about other windows reach a ruler that watches the root.
void X11Window::on_client_message(const XClientMessageEvent& event) {
    if (event.window == window_ && event.message_type == atoms_.WM_PROTOCOLS &&
        event.format == 32 && static_cast<Atom>(event.data.l[0]) == atoms_.WM_DELETE_WINDOW) {
        client_.close_requested();
    }
}

}  // namespace ruler::x11
