// A drag of the whole window from its face: handed to the window manager when
// one offers it, done by the ruler otherwise, and always ending where the
// pointer is released. Pointer positions are in root coordinates.
#pragma once

#include <optional>

#include "ruler/pixels.h"

namespace ruler::x11 {

struct PointerState {
    bool held = false;  // the left button
    Point at;
};

// What a face drag asks of the window and the server.
class DragHost {
public:
    // The window manager moves windows for a program (_NET_WM_MOVERESIZE).
    virtual bool manager_moves() const = 0;
    virtual PointerState pointer() const = 0;
    // A release of the left button, or the manager letting the keyboard go,
    // waits in the queue.
    virtual bool release_queued() const = 0;
    virtual bool ungrab_queued() const = 0;
    // Where the server has the window now, and where the ruler last put it
    // or heard it was put.
    virtual Point window_on_server() const = 0;
    virtual Point window_position() const = 0;
    virtual void move_window(Point to) = 0;
    // Lets the pointer go and asks the manager to move the window with it
    // from `pointer` on; or to stop. Until the handed-over drag ends, motions
    // the host hears beyond the window come as motions too: those between
    // the hand-over and the manager's grab reach neither the window nor the
    // manager.
    virtual void hand_over(Point pointer) = 0;
    virtual void cancel_hand_over(Point pointer) = 0;
    virtual void hand_over_ended() = 0;

protected:
    ~DragHost() = default;
};

class FaceDrag {
public:
    explicit FaceDrag(DragHost& host) : host_(host) {}

    void press(Point pointer, Point window);
    bool active() const { return press_.has_value(); }
    // A new press: a drag handed to the manager ends without a release
    // reaching the ruler.
    void forget();
    void motion(Point pointer);
    void release(Point pointer);
    // The manager holds the keyboard while it moves the window.
    void manager_grabbed();
    void manager_let_go();
    // The pointer left the window: once the server had carried out the
    // hand-over's letting go (`let_go`), the manager has it.
    void pointer_left(bool let_go);

private:
    enum class Mover { nobody_yet, program, window_manager };
    struct Press {
        Point pointer_start;
        Point window_start;
        Mover mover = Mover::nobody_yet;
        // Where the pointer and the window were when the manager took over,
        // and where the pointer was once it held the pointer.
        Point pointer_handed_over{};
        Point window_handed_over{};
        std::optional<Point> pointer_at_manager_grab{};
        // The last motion that reached the ruler after the hand-over, which
        // the manager, not holding the pointer yet, never saw.
        std::optional<Point> pointer_unseen_by_manager{};
        bool pointer_with_manager = false;
    };

    // `pointer`: where the first motion took it.
    void start(Point pointer);
    void move_with(Point pointer);
    Point dragged_position(Point pointer) const;
    void end();

    DragHost& host_;
    std::optional<Press> press_;
    // Where a drag whose hand-over was cancelled ended: a manager that had
    // begun its move puts the window back where the move began once it ends
    // it, which may be after the ruler moved it.
    std::optional<Point> cancelled_drag_end_;
};

}  // namespace ruler::x11
