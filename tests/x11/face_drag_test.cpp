// A face drag, done by the ruler or handed to the window manager, with the
// release and the manager's grab arriving in every order.
#include "ruler/x11/face_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ruler::Point;
using ruler::x11::DragHost;
using ruler::x11::FaceDrag;
using ruler::x11::PointerState;

// The form the expected calls are written in: a move to {20, 15} is recorded as "move 20,15".
std::string text(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

// The server as the drag sees it: what the steps set, and a record of what
// the drag asked.
class RecordingHost : public DragHost {
public:
    bool manager_moves() const override { return manager; }
    // Each look at the pointer takes the next answer; the last one stays.
    PointerState pointer() const override {
        // Taken as a copy, because the erase below destroys the element. front() needs at least
        // one look, which Step's default supplies when a row names none.
        const PointerState answer = looks.front();
        // With the looks {true, 110,105} and {false, 120,125}, the first call sees the button held
        // and the second and later calls see it up at 120,125. That is how a row lets the button
        // go up between two questions asked within a single event.
        if (looks.size() > 1) looks.erase(looks.begin());
        return answer;
    }
    bool release_queued() const override { return release_waits; }
    bool ungrab_queued() const override { return ungrab_waits; }
    // Kept apart from position: this is where the server has the window, which a manager may have
    // changed, while position is where the ruler last put it. In the row whose manager moved the
    // window, the server says 90,80 while position is still 20,15.
    Point window_on_server() const override { return on_server; }
    Point window_position() const override { return position; }
    void move_window(Point to) override {
        // Only the ruler's own idea of the position follows the move. on_server stays as the step
        // set it, so a row that needs the server to agree must say so itself.
        position = to;
        calls.push_back("move " + text(to));
    }
    // The record is all that happens here. What the manager does in answer comes from the row's
    // later steps, such as manager_grabs and manager_lets_go.
    void hand_over(Point pointer) override { calls.push_back("hand over " + text(pointer)); }
    void cancel_hand_over(Point pointer) override { calls.push_back("cancel " + text(pointer)); }
    void hand_over_ended() override { calls.push_back("hand-over ended"); }

    bool manager = false;
    // Mutable because pointer() is const in DragHost and yet uses up an answer.
    mutable std::vector<PointerState> looks;
    bool release_waits = false;
    bool ungrab_waits = false;
    Point on_server;
    // With the press at 100,100 the window's corner is 90 left of and 90 above the pointer, and
    // the drag has to keep it so. Every expected move is therefore the pointer less 90 on both
    // axes: 110,105 gives 20,15 and 140,150 gives 50,60.
    Point position{10, 10};
    std::vector<std::string> calls;
};

// What happens next, with the server's facts as they stand once it has.
struct Step {
    // Each kind becomes one call on the drag in the loop below. new_press stands for forget(), not
    // for a second press(), so the steps after it reach a drag that has no press.
    enum Kind {
        press,
        motion,
        release,
        manager_grabs,
        manager_lets_go,
        pointer_leaves,
        new_press
    } kind;
    // Read for press, motion and release only; the other kinds take no point and leave it at 0,0.
    // It is the event's own position and may lag behind the pointer in looks: one row hears a
    // motion to 150,140 while the pointer is already at 180,170.
    Point at{};
    // Unless a row says otherwise the button is still held, with the pointer given as 0,0.
    std::vector<PointerState> looks{{true, {}}};
    // These facts do not carry over from step to step. A row in which the release stays queued
    // over several steps has to repeat the true in each of them.
    bool release_waits = false;
    bool ungrab_waits = false;
    Point on_server{};
    // Whether the pointer left after the server let it go from the press.
    bool let_go = true;
};

// Plays each row's events into a new drag and compares everything the drag asked of its host. The
// rows fall into three groups: drags the ruler does alone, hand-overs cancelled because the button
// went up early, and hand-overs the manager carried out or only seemed to.
TEST(FaceDrag, MovesTheWindowByThePointersTravelAndEndsAtTheRelease) {
    struct Case {
        const char* name;
        // Whether the host says a manager can move the window. When true, a first motion with the
        // button held is moved by the ruler and then handed over; with the button already up, the
        // ruler keeps the drag.
        bool manager;
        std::vector<Step> steps;
        // The whole record in order, so one move too many fails a row as surely as a missing one.
        // It is compared after the last step and does not tell which step made which call.
        std::vector<std::string> calls;
    };
    using S = Step;
    // The rows on a manager's end turn on where pointer and window stand when it lets go. Grabbed
    // at 180,170 and let go there with the window still at 20,15, the window never followed, and
    // the ruler moves it to 90,80 itself. With the pointer moved on to 190,170, or the window
    // already at 90,80, the ruler leaves it alone. A grab already over when heard gives no
    // position to go by, so there the last motion the ruler heard has to match the pointer
    // instead.
    const Case cases[] = {
        {"without a manager the ruler follows every motion and the release",
         false,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}},
          {S::motion, {130, 100}},
          {S::release, {150, 120}, {{false, {150, 120}}}}},
         {"move 20,15", "move 40,10", "move 60,30"}},
        {"a press released where it was moves nothing",
         true,
         {{S::press, {100, 100}}, {S::release, {100, 100}, {{false, {100, 100}}}}},
         {}},
        {"a motion back to the start moves nothing",
         false,
         {{S::press, {100, 100}}, {S::motion, {100, 100}}, {S::release, {100, 100}}},
         {}},
        {"the manager takes over at the first motion, which the ruler moves itself",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::motion, {200, 200}, {{true, {200, 200}}}},
          {S::manager_grabs, {}, {{true, {200, 200}}}},
          {S::manager_lets_go, {}, {{false, {200, 200}}}, false, false, {110, 110}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"scripted input whose button is up at the first motion is the ruler's own drag",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{false, {150, 150}}}},
          {S::release, {150, 150}, {{false, {150, 150}}}}},
         {"move 20,15", "move 60,60"}},
        {"a release reaching the ruler after the hand-over cancels the manager's move",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::release, {140, 150}, {{false, {140, 150}}}, true}},
         {"move 20,15", "hand over 110,105", "cancel 140,150", "move 50,60", "hand-over ended"}},
        {"a release between the look and the hand-over ends the drag at once",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}, {false, {120, 125}}}}},
         {"move 20,15", "hand over 110,105", "cancel 120,125", "move 30,35", "hand-over ended"}},
        {"a release queued when the hand-over is done is left to arrive",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}, {false, {120, 125}}}, true},
          {S::release, {120, 125}, {{false, {120, 125}}}}},
         {"move 20,15", "hand over 110,105", "cancel 120,125", "move 30,35", "hand-over ended"}},
        {"the pointer outrunning the window while the press still holds it leaves the release "
         "to the ruler",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}, {false, {160, 145}}}, true},
          {S::pointer_leaves, {}, {{false, {160, 145}}}, true, false, {}, false},
          {S::motion, {160, 145}, {{false, {160, 145}}}, true},
          {S::release, {160, 145}, {{false, {160, 145}}}}},
         {"move 20,15", "hand over 110,105", "cancel 160,145", "move 70,55", "hand-over ended"}},
        {"a manager that saw no motion of its own leaves the window where it grabbed",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::manager_grabs, {}, {{true, {180, 170}}}},
          {S::manager_lets_go, {}, {{false, {180, 170}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "hand-over ended", "move 90,80"}},
        {"the manager's grab already over when it is heard counts for nothing",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::manager_grabs, {}, {{true, {180, 170}}}, false, true},
          {S::manager_lets_go, {}, {{false, {180, 170}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"motions at machine speed all reached the ruler before a grab heard only once over, "
         "the release the manager: the window ends at the last of them",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::motion, {150, 140}, {{true, {180, 170}}}},
          {S::motion, {180, 170}, {{true, {180, 170}}}},
          {S::manager_grabs, {}, {{false, {180, 170}}}, false, true},
          {S::manager_lets_go, {}, {{false, {180, 170}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "hand-over ended", "move 90,80"}},
        {"motions the ruler heard, then more the manager followed",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::motion, {150, 140}, {{true, {150, 140}}}},
          {S::manager_grabs, {}, {{false, {180, 170}}}, false, true},
          {S::manager_lets_go, {}, {{false, {180, 170}}}, false, false, {90, 80}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"a motion the ruler heard, then the pointer moved on with the button up",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::motion, {150, 140}, {{true, {150, 140}}}},
          {S::manager_grabs, {}, {{false, {190, 170}}}, false, true},
          {S::manager_lets_go, {}, {{false, {190, 170}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"a cancelled hand-over the manager put back on letting go is moved again",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::release, {140, 150}, {{false, {140, 150}}}, true},
          {S::manager_lets_go, {}, {{false, {140, 150}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "cancel 140,150", "move 50,60", "hand-over ended",
          "move 50,60"}},
        {"a cancelled hand-over the manager left alone is not moved again",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::release, {140, 150}, {{false, {140, 150}}}, true},
          {S::manager_lets_go, {}, {{false, {140, 150}}}, false, false, {50, 60}}},
         {"move 20,15", "hand over 110,105", "cancel 140,150", "move 50,60", "hand-over ended"}},
        {"the pointer moved on after the grab: the manager followed it",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::manager_grabs, {}, {{true, {180, 170}}}},
          {S::manager_lets_go, {}, {{false, {190, 170}}}, false, false, {20, 15}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"the window the manager moved is left where it put it",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::manager_grabs, {}, {{true, {180, 170}}}},
          {S::manager_lets_go, {}, {{false, {180, 170}}}, false, false, {90, 80}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"a compositor moving an Xwayland window takes the pointer and tells its release late",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::pointer_leaves, {}, {{true, {110, 105}}}},
          {S::motion, {300, 300}, {{true, {300, 300}}}},
          {S::release, {300, 300}, {{false, {300, 300}}}, false, false, {190, 180}},
          {S::motion, {320, 310}, {{false, {320, 310}}}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
        {"the pointer leaving the ruler's own drag changes nothing",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{false, {110, 105}}}},
          {S::pointer_leaves, {}, {{false, {110, 105}}}},
          {S::release, {140, 150}, {{false, {140, 150}}}}},
         {"move 20,15", "move 50,60"}},
        {"a new press forgets a drag the manager ended unheard",
         true,
         {{S::press, {100, 100}},
          {S::motion, {110, 105}, {{true, {110, 105}}}},
          {S::new_press},
          {S::motion, {300, 300}, {{true, {300, 300}}}},
          {S::release, {300, 300}, {{false, {300, 300}}}}},
         {"move 20,15", "hand over 110,105", "hand-over ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, so the window is back at 10,10 and no calls are left over from the row
        // before.
        RecordingHost host;
        host.manager = c.manager;
        FaceDrag drag(host);
        for (const Step& step : c.steps) {
            // The facts are set before the event is delivered, because the drag questions the host
            // from inside the call. Assigning looks also drops answers the step before did not use
            // up.
            host.looks = step.looks;
            host.release_waits = step.release_waits;
            host.ungrab_waits = step.ungrab_waits;
            host.on_server = step.on_server;
            switch (step.kind) {
                case Step::press:
                    // The press comes once in each row, as its first step, so the position passed
                    // here is the host's starting 10,10.
                    drag.press(step.at, host.position);
                    break;
                case Step::motion:
                    drag.motion(step.at);
                    break;
                case Step::release:
                    drag.release(step.at);
                    break;
                case Step::manager_grabs:
                    drag.manager_grabbed();
                    break;
                case Step::manager_lets_go:
                    drag.manager_let_go();
                    break;
                case Step::pointer_leaves:
                    // The only kind that uses let_go. With true, the pointer leaving after a
                    // hand-over means the manager has it, and later motions move nothing. With
                    // false, the press still holds the pointer, and the release yet to come
                    // belongs to the ruler.
                    drag.pointer_left(step.let_go);
                    break;
                case Step::new_press:
                    // The row with this step goes on with a motion to 300,300 and a release, and
                    // expects no move for either: a forgotten drag ignores both.
                    drag.forget();
                    break;
            }
        }
        EXPECT_EQ(host.calls, c.calls);
        // Rows that end in another event are not asked, as the drag may still be waiting for
        // something there. Inactive does not mean finished with the window: after a cancelled
        // hand-over, a manager that puts the window back on letting go still causes one more move.
        if (c.steps.back().kind == Step::release) {
            EXPECT_FALSE(drag.active());
        }
    }
}

}  // namespace
