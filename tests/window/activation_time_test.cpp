// Window managers that keep new windows from stealing the focus weigh an
// activation request by its time: the ruler's carry a real one, at its first
// showing and after a click, and its _NET_WM_USER_TIME follows the clicks.
#include <X11/Xatom.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/window/driver/wait.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

// Just enough of a window manager for the ruler to send it activation
// requests: it says it lives and reads them; it manages nothing.
class ListeningManager {
public:
    explicit ListeningManager(const window_driver::XConnection& x)
        : x_(x), check_(XCreateSimpleWindow(x.get(), x.root(), 0, 0, 1, 1, 0, 0, 0)) {
        for (const Window on : {x.root(), check_}) {
            XChangeProperty(x.get(), on, x.atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&check_), 1);
        }
        const Atom supported = x.atom("_NET_ACTIVE_WINDOW");
        XChangeProperty(x.get(), x.root(), x.atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&supported), 1);
        XSelectInput(x.get(), x.root(), SubstructureNotifyMask);
        XSync(x.get(), False);
    }

    // The activation requests about `window` heard so far.
    const std::vector<XClientMessageEvent>& requests_about(Window window) {
        while (XPending(x_.get()) > 0) {
            XEvent event;
            XNextEvent(x_.get(), &event);
            if (event.type == ClientMessage &&
                event.xclient.message_type == x_.atom("_NET_ACTIVE_WINDOW")) {
                heard_.push_back(event.xclient);
            }
        }
        about_.clear();
        for (const auto& request : heard_) {
            if (request.window == window) about_.push_back(request);
        }
        return about_;
    }

private:
    const window_driver::XConnection& x_;
    Window check_;
    std::vector<XClientMessageEvent> heard_;
    std::vector<XClientMessageEvent> about_;
};

TEST(ActivationTime, RequestsCarryTheServerTimeAndClicksTheirOwn) {
    // Made on the server before the ruler starts, so that it hears the first request.
    std::unique_ptr<ListeningManager> manager;
    X11Setup setup{"WithListeningManager"};
    setup.prepare = [&](const window_driver::XConnection& x) {
        manager = std::make_unique<ListeningManager>(x);
    };
    const auto ruler = X11Driver(setup).start_x11({spanbar_program()});
    const Window window = ruler->window();

    ASSERT_TRUE(window_driver::wait_until([&] { return !manager->requests_about(window).empty(); }))
        << "no activation request at the first showing";
    const XClientMessageEvent first = manager->requests_about(window).front();
    EXPECT_EQ(first.data.l[0], 1) << "not from an application";
    EXPECT_NE(first.data.l[1], CurrentTime) << "the first showing's request has no time";

    // The manager gives no focus: a click on the face asks again.
    ruler->click(ruler->on_screen({60, 10}));
    ASSERT_TRUE(window_driver::wait_until([&] {
        return manager->requests_about(window).size() >= 2;
    })) << "no activation request for a click";
    const XClientMessageEvent clicked = manager->requests_about(window)[1];
    EXPECT_GE(static_cast<Time>(clicked.data.l[1]), static_cast<Time>(first.data.l[1]));
    const auto user_time = ruler->x().list_property(window, "_NET_WM_USER_TIME");
    ASSERT_EQ(user_time.size(), 1u);
    EXPECT_EQ(user_time[0], static_cast<unsigned long>(clicked.data.l[1]));
}

}  // namespace
}  // namespace ruler::window_tests
