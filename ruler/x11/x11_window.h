// The ruler window on X11: a borderless, fixed-size top-level window that
// shows its client's composed face and reports input and focus to it.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "ruler/native_window.h"
#include "ruler/window_client.h"
#include "ruler/x11/atoms.h"
#include "ruler/x11/face_painter.h"
#include "ruler/x11/pending_puts.h"
#include "ruler/x11/position_tracker.h"
#include "ruler/x11/top_band.h"
#include "ruler/x11/window_properties.h"

namespace ruler::x11 {

class X11Window : public NativeWindow {
public:
    X11Window(Display* display, const Atoms& atoms, const TrueColorVisual& visual,
              WindowClient& client, const ProgramIdentity& identity, std::string own_executable);
    ~X11Window() override;

    Point position() const override { return tracker_.position(); }
    void move_to(Point top_left) override;
    void resize(Size size) override;
    void set_stay_on_top(bool on_top) override;
    void show() override;
    void invalidate(Rect area) override { invalid_ = invalid_.unite(area); }
    void open_sibling(const std::string& file_name) override;
    void close() override { closed_ = true; }
    SystemColors system_colors() const override { return fixed_system_colors; }

    // One event of this window's, from the main loop.
    void handle(const XEvent& event);
    // Once after each batch of events: back over what came over an on-top
    // window, then the face as the client composes it now.
    void keep_above_ordinary_windows();
    void paint_if_needed();
    bool closed() const { return closed_; }

private:
    // A press on the face, which becomes a drag once the pointer moves.
    struct FacePress {
        enum class Mover { nobody_yet, program, window_manager };
        Point pointer_start;  // root coordinates
        Point window_start;
        Mover mover = Mover::nobody_yet;
        // Where the pointer and the window were when the manager took over,
        // and where the pointer was once it held the pointer.
        Point pointer_handed_over{};
        Point window_handed_over{};
        std::optional<Point> pointer_at_manager_grab{};
    };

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

    // `pointer`: where the first motion took it, in root coordinates.
    void start_face_drag(Point pointer);
    void end_face_drag(Point pointer);
    void on_manager_grab();
    void on_manager_move_over();
    Point dragged_position(Point pointer) const;
    void request_focus(Time time);
    bool window_manager_does(Atom feature) const;
    Rect bounds() const { return Rect::at(tracker_.position(), size_); }
    void invalidate_all() { invalidate(Rect::at({}, size_)); }

    Display* display_;
    const Atoms& atoms_;
    WindowClient& client_;
    std::string own_executable_;
    Window window_;
    Window parent_;
    FacePainter painter_;
    PositionTracker tracker_;
    TopBand band_;
    Size size_;
    // The request that last set the window's size, and the size last asked
    // for again when a window manager held the window at another.
    unsigned long size_request_ = 0;
    Size size_asked_again_;
    // What the window shows, as far as the server kept it.
    Bitmap shown_face_;
    // The canvas the next face is painted on, kept to spare an allocation per
    // paint; only what was last painted of it is current.
    Bitmap next_face_;
    // What the client asked to repaint since the last paint.
    Rect invalid_;
    PendingPuts pending_puts_;
    std::optional<FacePress> face_press_;
    // The latest time the server reported.
    Time server_time_ = CurrentTime;
    bool shown_ = false;
    bool mapped_ = false;
    bool focused_ = false;
    bool closed_ = false;
    bool destroyed_ = false;  // by another client
    // Out of the window manager's hands, as without one: see self_management.h.
    bool self_managed_ = false;
};

}  // namespace ruler::x11
