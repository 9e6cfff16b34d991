// A window manager that holds the ruler larger than its own size, as i3 holds
// every window it manages to at least 75 x 50: the ruler asks for its size
// again, shows its face at its own size and the face colour on the rest, and
// takes its own size as soon as the manager grants it.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "ruler/system_colors.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

constexpr Size manager_minimum{75, 60};

// The manager below talks to the server from a thread of its own: Xlib must
// know before its first call in this program.
const bool xlib_threads = XInitThreads() != 0;

// The test's own window manager, on a connection and a thread of its own.
class HoldingManager {
public:
    explicit HoldingManager(const std::string& display) : x_(display) {
        XSelectInput(x_.get(), x_.root(), SubstructureRedirectMask);
        XSync(x_.get(), False);
        thread_ = std::thread([this] { run(); });
    }
    ~HoldingManager() {
        stop_ = true;
        thread_.join();
    }
    HoldingManager(const HoldingManager&) = delete;
    HoldingManager& operator=(const HoldingManager&) = delete;

    // Whether the window asked for `size` after the manager had held it larger.
    bool asked_again_for(Size size) const {
        return asked_again_width_ == size.width && asked_again_height_ == size.height;
    }
    // Grants the size asked for last, and every size from now on.
    void grant() { granting_ = true; }

private:
    void run() {
        while (!stop_) {
            pollfd ready{ConnectionNumber(x_.get()), POLLIN, 0};
            poll(&ready, 1, 20);
            while (XPending(x_.get()) > 0) {
                XEvent event;
                XNextEvent(x_.get(), &event);
                if (event.type == MapRequest) hold_larger(event.xmaprequest.window);
                if (event.type == ConfigureRequest) configure(event.xconfigurerequest);
            }
            if (granting_ && held_ != None && asked_again_width_ > 0) {
                XResizeWindow(x_.get(), held_, static_cast<unsigned>(asked_again_width_.load()),
                              static_cast<unsigned>(asked_again_height_.load()));
                held_ = None;
            }
            XFlush(x_.get());
        }
    }

    void hold_larger(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x_.get(), window, &attributes);
        XResizeWindow(x_.get(), window,
                      static_cast<unsigned>(std::max(attributes.width, manager_minimum.width)),
                      static_cast<unsigned>(std::max(attributes.height, manager_minimum.height)));
        XMapWindow(x_.get(), window);
        held_ = window;
    }

    // Moves as asked; sizes only once granting.
    void configure(const XConfigureRequestEvent& request) {
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        unsigned mask = request.value_mask & (CWX | CWY);
        if (granting_) mask |= request.value_mask & (CWWidth | CWHeight);
        if (held_ != None && (request.value_mask & (CWWidth | CWHeight))) {
            asked_again_height_ = request.height;
            asked_again_width_ = request.width;
        }
        XConfigureWindow(x_.get(), request.window, mask, &changes);
    }

    window_driver::XConnection x_;
    Window held_ = None;  // once held larger, until granted
    std::atomic<bool> stop_{false};
    std::atomic<bool> granting_{false};
    std::atomic<int> asked_again_width_{0};
    std::atomic<int> asked_again_height_{0};
    std::thread thread_;
};

class HeldSize : public ::testing::TestWithParam<const Program*> {};

TEST_P(HeldSize, TheRulerAsksAgainShowsTheFaceColourAroundItsFaceAndTakesItsSize) {
    std::unique_ptr<X11Ruler> ruler;
    // Ends before the server does.
    std::unique_ptr<HoldingManager> manager;
    X11Setup setup{"WithHoldingManager"};
    setup.prepare = [&](const window_driver::XConnection& x) {
        manager = std::make_unique<HoldingManager>(DisplayString(x.get()));
    };
    ruler = X11Driver(setup).start_x11({*GetParam()});
    const auto mirror = GetParam()->mirror();
    const Size own{mirror->Width(), mirror->Height()};
    const Size held{std::max(own.width, manager_minimum.width),
                    std::max(own.height, manager_minimum.height)};
    ASSERT_NE(held, own) << "the manager must hold the ruler larger";
    EXPECT_TRUE(window_driver::wait_until([&] { return manager->asked_again_for(own); }))
        << "the ruler did not ask for its own size again";

    Bitmap expected(held.width, held.height, fixed_system_colors.face);
    const Bitmap face = mirror->compose(fixed_system_colors);
    expected.blit(face, {}, face.bounds());
    Bitmap seen;
    EXPECT_TRUE(window_driver::wait_until([&] {
        seen = window_driver::capture_window(ruler->x(), ruler->window());
        return seen == expected;
    })) << window_driver::first_difference(seen, expected);

    manager->grant();
    EXPECT_TRUE(window_driver::wait_until([&] {
        const Rect now = ruler->bounds();
        return now.width() == own.width && now.height() == own.height;
    }));
    EXPECT_TRUE(ruler->shows(*mirror));
}

INSTANTIATE_TEST_SUITE_P(X11, HeldSize, ::testing::Values(&spanbar_program(), &dropbar_program()),
                         [](const ::testing::TestParamInfo<const Program*>& param_info) {
                             return std::string(param_info.param->name);
                         });

}  // namespace
}  // namespace ruler::window_tests
