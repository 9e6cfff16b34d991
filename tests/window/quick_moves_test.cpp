// Drags made of one motion, as remote desktops and scripted input send them,
// and moves the ruler did not ask for: a nudge always starts from where the
// window actually is.
#include <gtest/gtest.h>

#include "spanbar/form1.h"
#include "tests/window/driver/wait.h"
#include "tests/window/ruler_on_screen.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/extensions/XTest.h>

namespace ruler::window_tests {
namespace {

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Press, a single motion, release: the motions of a drag merged into one.
void quick_drag(RulerOnScreen& ruler, Point from, Point to) {
    ruler.pointer.move_to(from);
    ruler.pointer.press();
    ruler.pointer.move_to(to);
    ruler.pointer.release();
}

class QuickDrag : public ::testing::TestWithParam<bool> {
protected:
    RulerOnScreen ruler{{SPANBAR_EXECUTABLE, GetParam()}};
    spanbar::TForm1 mirror;
};

TEST_P(QuickDrag, EndsWhereThePointerWasReleasedAndNudgesStartThere) {
    ASSERT_TRUE(ruler.shows(mirror));
    const Point offsets[] = {{93, -141}, {-200, 0}, {0, 250}, {1, 1}};
    for (const Point offset : offsets) {
        const Point start = ruler.position();
        const Point from = ruler.on_screen({60, 10});
        quick_drag(ruler, from, plus(from, offset));
        ASSERT_TRUE(ruler.stands_at(plus(start, offset)))
            << "dragged by " << offset.x << "," << offset.y;
        ruler.click_button(mirror, RulerButton::nudge_right);
        ASSERT_TRUE(ruler.stands_at(plus(start, {offset.x + 1, offset.y})))
            << "nudged after a drag by " << offset.x << "," << offset.y;
    }
    EXPECT_TRUE(ruler.shows(mirror));
}

INSTANTIATE_TEST_SUITE_P(X11, QuickDrag, with_and_without_window_manager(), window_manager_name);

// Another program asks the window manager to move the window.
void move_through_window_manager(RulerOnScreen& ruler, Point to) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = ruler.window;
    event.xclient.message_type = ruler.x.atom("_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    constexpr long x_and_y_from_a_pager = (1 << 8) | (1 << 9) | (2 << 12);
    event.xclient.data.l[0] = x_and_y_from_a_pager;
    event.xclient.data.l[1] = to.x;
    event.xclient.data.l[2] = to.y;
    XSendEvent(ruler.x.get(), ruler.x.root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(ruler.x.get(), False);
}

// The user's own move: Alt and a drag anywhere on the window.
void alt_drag(RulerOnScreen& ruler, Point from, Point to) {
    Display* display = ruler.x.get();
    const KeyCode alt = XKeysymToKeycode(display, XStringToKeysym("Alt_L"));
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XSync(display, False);
    ruler.pointer.drag(from, to);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
}

TEST(MovesByTheWindowManager, ANudgeStartsFromWhereverTheWindowManagerPutTheRuler) {
    RulerOnScreen ruler{{SPANBAR_EXECUTABLE, true}};
    spanbar::TForm1 mirror;
    ASSERT_TRUE(ruler.shows(mirror));
    // Flicked far off the left edge from the far end of its face: the window
    // manager keeps it a little further right than the ruler asks.
    for (int flick = 0; flick < 2; ++flick) {
        const Point from = ruler.on_screen({560, 10});
        quick_drag(ruler, from, {0, from.y});
    }
    ASSERT_TRUE(window_driver::wait_until([&] { return ruler.position().x < -400; }));

    move_through_window_manager(ruler, {200, 300});
    ASSERT_TRUE(ruler.stands_at({200, 300}));
    ruler.click_button(mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler.stands_at({201, 300}));

    const Point face = ruler.on_screen({300, 5});
    alt_drag(ruler, face, plus(face, {-70, 90}));
    ASSERT_TRUE(ruler.stands_at({131, 390}));
    ruler.click_button(mirror, RulerButton::nudge_down);
    EXPECT_TRUE(ruler.stands_at({131, 391}));
    EXPECT_TRUE(ruler.shows(mirror));
}

}  // namespace
}  // namespace ruler::window_tests
