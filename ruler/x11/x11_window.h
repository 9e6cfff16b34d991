// The ruler window on X11: a borderless, fixed-size top-level window that
// shows its client's composed face and reports input and focus to it.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "ruler/posix/posix_window.h"
#include "ruler/window_client.h"
#include "ruler/x11/atoms.h"
#include "ruler/x11/face_drag.h"
#include "ruler/x11/face_painter.h"
#include "ruler/x11/pending_puts.h"
#include "ruler/x11/position_tracker.h"
#include "ruler/x11/top_band.h"
#include "ruler/x11/window_manager_name.h"
#include "ruler/x11/window_properties.h"

namespace ruler::x11 {

class X11Window : public posix::PosixWindow, private DragHost {
public:
    X11Window(Display* display, const Atoms& atoms, WindowManagerName& manager_name,
              const TrueColorVisual& visual, WindowClient& client, const ProgramIdentity& identity,
              std::string own_executable);
    ~X11Window() override;

    Point position() const override { return tracker_.position(); }
    void move_to(Point top_left) override;
    void resize(Size size) override;
    void set_stay_on_top(bool on_top) override;
    void show() override;

    // One event of this window's, from the main loop.
    void handle(const XEvent& event);
    // Back over what came over an on-top window, then the face as the client
    // composes it now.
    void update() override;

private:
    void on_configure(const XConfigureEvent& event);
    void keep_own_size(const XConfigureEvent& event);
    void request_size();
    void on_focus_in(const XFocusChangeEvent& event);
    void on_focus_out(const XFocusChangeEvent& event);
    void on_button_press(const XButtonEvent& event);
    void on_button_release(const XButtonEvent& event);
    void on_motion(const XMotionEvent& event);
    void on_visibility(const XVisibilityEvent& event);
    void on_destroyed(const XDestroyWindowEvent& event);
    void on_client_message(const XClientMessageEvent& event);

    void keep_above_ordinary_windows();
    void paint_if_needed();
    void paint();

    bool manager_moves() const override;
    PointerState pointer() const override;
    bool release_queued() const override;
    bool ungrab_queued() const override;
    Point window_on_server() const override;
    Point window_position() const override { return tracker_.position(); }
    void move_window(Point to) override { move_to(to); }
    void hand_over(Point pointer) override;
    void cancel_hand_over(Point pointer) override;
    void hand_over_ended() override;
    void hear_root_motions(bool heard);

    void request_focus(Time time);
    bool window_manager_does(Atom feature) const;
    Rect bounds() const { return Rect::at(tracker_.position(), size_); }
    Display* display_;
    const Atoms& atoms_;
    WindowManagerName& manager_name_;
    Window window_;
    Window parent_;
    FacePainter painter_;
    PositionTracker tracker_;
    TopBand band_;
    Size size_;
    // The request that last set the window's size, and the size last asked
    // for again when a window manager held the window at another.
    unsigned long size_request_ = 0;
    // The request that let the pointer go to the window manager.
    unsigned long let_go_request_ = 0;
    Size size_asked_again_;
    PendingPuts pending_puts_;
    FaceDrag face_drag_{*this};
    // The latest time the server reported.
    Time server_time_ = CurrentTime;
    bool shown_ = false;
    bool mapped_ = false;
    bool focused_ = false;
    bool destroyed_ = false;  // by another client
    // Out of the window manager's hands, as without one: see self_management.h.
    bool self_managed_ = false;
    // The window manager takes the keyboard back at once: a press then makes
    // the ruler active, as on a layer shell, and focus notices are not its own.
    bool focus_taken_back_ = false;
};

}  // namespace ruler::x11
