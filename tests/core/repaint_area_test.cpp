// A backend repaints only what the form invalidates: after every kind of
// change, painting that area over the last face must give the whole new face.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/core/running_ruler.h"

namespace {

using ruler::Bitmap;
using ruler::Point;
using ruler::RulerButton;

template <class Running>
struct Step {
    const char* what;
    // Takes the ruler by reference because the change a step makes must remain for the steps after
    // it.
    std::function<void(Running&)> act;
};

template <class Running>
Point centre(Running& ruler, RulerButton which) {
    // Looked up when a step runs, not when the list is built, because the length and scale
    // switches can move the buttons.
    return Running::centre_of(ruler.form->button(which));
}

// One after the other, so that each starts from the state the last one left.
template <class Running>
std::vector<Step<Running>> steps() {
    using B = RulerButton;
    const auto press = [](B which) {
        // The button is captured by value, since the returned function outlives the call that made
        // it.
        return [which](Running& r) { r.form->mouse_down(centre(r, which)); };
    };
    const auto release = [](B which) {
        return [which](Running& r) { r.form->mouse_up(centre(r, which)); };
    };
    const auto click = [](B which) { return [which](Running& r) { r.click(which); }; };
    const auto move_to = [](Point at) { return [at](Running& r) { r.form->mouse_move(at); }; };
    // The order matters. The four length and scale clicks pass through the lengthened, lengthened
    // pixel, short pixel and starting layouts, so both switches are tried in both directions. The
    // held button is left and re-entered before its release, and the first return, to (0, 0), is
    // inside the window but not yet on the button.
    return {
        {"press a nudge", press(B::nudge_right)},
        {"leave it held", move_to({-5, -5})},
        {"come back", move_to({0, 0})},
        {"come back onto it", [](Running& r) { r.form->mouse_move(centre(r, B::nudge_right)); }},
        {"release it", release(B::nudge_right)},
        {"click another nudge", click(B::nudge_left)},
        {"lengthen", click(B::length)},
        {"switch the scale", click(B::scale)},
        {"shorten", click(B::length)},
        {"switch the scale back", click(B::scale)},
        {"stay on top", click(B::stay_on_top)},
        {"start the other ruler", click(B::sibling)},
        {"leave for another program", [](Running& r) { r.form->deactivated(); }},
        {"come back to it", [](Running& r) { r.form->activated(); }},
        {"press the scale switch", press(B::scale)},
        {"leave while it is held", [](Running& r) { r.form->deactivated(); }},
        {"return", [](Running& r) { r.form->activated(); }},
        {"press a nudge", press(B::nudge_up)},
        {"release it elsewhere", release(B::nudge_down)},
    };
}

// Keeps the face as a window would have it, lets a step invalidate what it likes, repaints just
// that area, and compares the result with a face composed from scratch.
template <class Running>
void check_every_step() {
    Running ruler;
    const auto& colors = ruler.window->colors;
    Bitmap face = ruler.form->compose(colors);
    for (const auto& step : steps<Running>()) {
        SCOPED_TRACE(step.what);
        // Cleared before each step, so an area left from an earlier one cannot hide a missing
        // invalidation.
        ruler.window->invalid = {};
        step.act(ruler);
        const Bitmap whole = ruler.form->compose(colors);
        // A face of another size cannot be painted over, so a step that resizes must invalidate
        // the whole new client area. The intersection allows an invalid area that reaches beyond
        // it. Painting then starts from a fresh bitmap with nothing of the old face.
        if (face.size() != whole.size()) {
            EXPECT_EQ(ruler.window->invalid.intersect(whole.bounds()), whole.bounds());
            face = Bitmap(whole.width(), whole.height());
        }
        // Only the invalidated area is handed over, so a change the form failed to announce stays
        // as an old pixel and breaks the comparison below.
        ruler.form->paint(face, colors, ruler.window->invalid);
        EXPECT_EQ(face, whole);
        // Carries on from the correct face, so one failing step does not make the following ones
        // fail too.
        face = whole;
    }
}

TEST(RepaintArea, CoversEveryChangeOfSpanbarsFace) {
    check_every_step<ruler::testing::RunningSpanbar>();
}

TEST(RepaintArea, CoversEveryChangeOfDropbarsFace) {
    check_every_step<ruler::testing::RunningDropbar>();
}

// The tests above would also pass if each change invalidated the entire face; this one sets the
// upper limit.
TEST(RepaintArea, IsOnlyTheButtonWhoseLookChanged) {
    ruler::testing::RunningSpanbar ruler;
    const ruler::TBitBtn& button = ruler.form->button(RulerButton::scale);
    ruler.form->mouse_down(ruler.centre_of(ruler.form->button(RulerButton::nudge_left)));
    // Cleared while the nudge button is still held, so its release counts towards the area but its
    // press does not.
    ruler.window->invalid = {};
    ruler.form->mouse_up({-5, -5});
    ruler.form->mouse_down(ruler.centre_of(button));
    // Released outside the window, so the scale switch is pressed but not clicked and the layout
    // stays as it was. A switch of scale would resize the window and invalidate far more.
    ruler.form->mouse_up({-5, -5});
    // The focus left the nudge button for the scale switch.
    const auto nudge = ruler.form->button(RulerButton::nudge_left).BoundsRect();
    // Compared for equality, not containment, so an area that is too large fails just as one that
    // is too small.
    EXPECT_EQ(ruler.window->invalid, nudge.unite(button.BoundsRect()));
}

}  // namespace
