// Without a window manager the ruler keeps its own band on top: it yields to
// a window itself marked on top, and rises over an ordinary one.
#include <X11/Xatom.h>
#include <gtest/gtest.h>

#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_requests.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

// Two rulers kept on top without a window manager must not keep raising each
// other: one that is itself marked on top may lie over the ruler.
TEST(StayOnTopWithoutWindowManager, YieldsToAnotherOnTopWindowButNotToAnOrdinaryOne) {
    const auto started = x11_without_window_manager().start_x11({spanbar_program()});
    X11Ruler& ruler = *started;
    const window_driver::XConnection& x = ruler.x();
    const auto mirror = spanbar_program().mirror();
    ASSERT_TRUE(ruler.shows(*mirror));
    ruler.click_button(*mirror, RulerButton::stay_on_top);
    const Rgb other_colour{30, 200, 90};
    const Rect start = ruler.bounds();
    const Rect over{start.left + 20, start.top, start.left + 120, start.bottom};  // no button there
    window_driver::PlainWindow other(x, over, other_colour);
    const Atom above = x.atom("_NET_WM_STATE_ABOVE");
    XChangeProperty(x.get(), other.id(), x.atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&above), 1);
    // The ruler may have risen over the window while it was not yet marked;
    // a handled nudge shows it has dealt with that.
    ruler.click_button(*mirror, RulerButton::nudge_down);
    ASSERT_TRUE(ruler.stands_at({start.left, start.top + 1}));
    other.bring_to_front();
    const auto other_shows = [&] {
        const Bitmap seen = ruler.screen(over);
        return seen == Bitmap(seen.width(), seen.height(), other_colour);
    };
    EXPECT_TRUE(window_driver::wait_until(other_shows));
    // Input is taken in order: once this nudge shows, the raise was answered.
    ruler.click_button(*mirror, RulerButton::nudge_up);
    EXPECT_TRUE(ruler.stands_at({start.left, start.top}));
    EXPECT_TRUE(other_shows());

    // Already partly hidden by the first, the ruler still sees an ordinary
    // window come over it.
    const Rect ordinary_area{start.left + 300, start.top - 5, start.left + 400, start.bottom + 5};
    window_driver::PlainWindow ordinary(x, ordinary_area, other_colour);
    ordinary.bring_to_front();
    const Rect client_area{301, 0, 400, start.height()};
    Bitmap expected(client_area.width(), client_area.height());
    expected.blit(mirror->compose(ruler.colors()), {-client_area.left, 0}, expected.bounds());
    const Rect screen_area{start.left + client_area.left, start.top, start.left + client_area.right,
                           start.bottom};
    EXPECT_TRUE(window_driver::wait_until([&] { return ruler.screen(screen_area) == expected; }))
        << "an ordinary window raised over the ruler hides it";
}

}  // namespace
}  // namespace ruler::window_tests
