// Moves the ruler did not ask for: a nudge always starts from where the
// window manager actually put the window.
#include <gtest/gtest.h>

#include "tests/window/driver/wait.h"
#include "tests/window/x11_driver.h"

// After the test headers: Xlib's macros would break gtest's.
#include <X11/extensions/XTest.h>

namespace ruler::window_tests {
namespace {

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Press, a single motion, release: the motions of a drag merged into one.
void quick_drag(X11Ruler& ruler, Point from, Point to) {
    ruler.move_to(from);
    ruler.press();
    ruler.move_to(to);
    ruler.release();
}

// Another program asks the window manager to move the window.
void move_through_window_manager(const X11Ruler& ruler, Point to) {
    const window_driver::XConnection& x = ruler.x();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = ruler.window();
    event.xclient.message_type = x.atom("_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    constexpr long x_and_y_from_a_pager = (1 << 8) | (1 << 9) | (2 << 12);
    event.xclient.data.l[0] = x_and_y_from_a_pager;
    event.xclient.data.l[1] = to.x;
    event.xclient.data.l[2] = to.y;
    XSendEvent(x.get(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(x.get(), False);
}

// The user's own move: Alt and a drag anywhere on the window.
void alt_drag(X11Ruler& ruler, Point from, Point to) {
    Display* display = ruler.x().get();
    const KeyCode alt = XKeysymToKeycode(display, XStringToKeysym("Alt_L"));
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XSync(display, False);
    ruler.drag(from, to);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
}

TEST(MovesByTheWindowManager, ANudgeStartsFromWhereverTheWindowManagerPutTheRuler) {
    const auto ruler = x11_with_window_manager().start_x11({spanbar_program()});
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    // Flicked far off the left edge from the far end of its face: the window
    // manager keeps it a little further right than the ruler asks.
    for (int flick = 0; flick < 2; ++flick) {
        const Point from = ruler->on_screen({560, 10});
        quick_drag(*ruler, from, {0, from.y});
    }
    ASSERT_TRUE(window_driver::wait_until([&] { return ruler->position().x < -400; }));

    move_through_window_manager(*ruler, {200, 300});
    ASSERT_TRUE(ruler->stands_at({200, 300}));
    ruler->click_button(*mirror, RulerButton::nudge_right);
    EXPECT_TRUE(ruler->stands_at({201, 300}));

    const Point face = ruler->on_screen({300, 5});
    alt_drag(*ruler, face, plus(face, {-70, 90}));
    ASSERT_TRUE(ruler->stands_at({131, 390}));
    ruler->click_button(*mirror, RulerButton::nudge_down);
    EXPECT_TRUE(ruler->stands_at({131, 391}));
    EXPECT_TRUE(ruler->shows(*mirror));
}

}  // namespace
}  // namespace ruler::window_tests
