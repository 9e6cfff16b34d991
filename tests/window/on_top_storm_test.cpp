// Without a window manager, rulers kept on top while other programs restack
// their windows over and over: they end above every window that came over
// them, and each still ends at once on SIGTERM while the restacking goes on.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "dropbar/form1.h"
#include "tests/window/driver/programs_on_top.h"
#include "tests/window/driver/stacking_storm.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/x_server.h"
#include "tests/window/x11_driver.h"

namespace ruler::window_tests {
namespace {

constexpr int rulers = 8;

Point stay_on_top_button() {
    dropbar::TForm1 form;
    form.FormCreate();
    const TBitBtn& button = form.button(RulerButton::stay_on_top);
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

class OnTopStorm : public ::testing::Test {
protected:
    bool all_on_top() const {
        for (const Window ruler : band.windows) {
            if (!window_driver::lies_above_overlapping_windows(x, ruler, band.windows))
                return false;
        }
        return true;
    }

    window_driver::XServer server{window_driver::XServerOptions{test_screen}};
    window_driver::XConnection x{server.display()};
    // Side by side across the storm's area.
    window_driver::ProgramsOnTop band{x11_launch({dropbar_program()}, server.display()),
                                      x,
                                      rulers,
                                      {40, 150},
                                      150,
                                      stay_on_top_button()};
    window_driver::StackingStorm storm{server.display(), {0, 100, 1280, 700}, 30};
};

TEST_F(OnTopStorm, RulersEndAboveWindowsRestackedAThousandTimes) {
    storm.stir(1000);
    EXPECT_TRUE(window_driver::wait_until([&] { return all_on_top(); }))
        << "an on-top ruler stays under another program's window";
}

TEST_F(OnTopStorm, EachRulerEndsOnSigtermWhileTheStormGoesOn) {
    std::atomic<bool> storming = true;
    std::atomic<int> rounds = 0;
    std::thread stirring([&] {
        while (storming) {
            storm.stir(50);
            ++rounds;
        }
    });
    const bool stirred = window_driver::wait_until([&] { return rounds >= 2; });
    for (auto& process : band.processes) {
        process->send_signal(SIGTERM);
        const auto status = process->wait_for_exit(std::chrono::seconds(30));
        EXPECT_TRUE(status && status->exited && status->code == 0)
            << "a ruler did not end on SIGTERM during the storm";
    }
    storming = false;
    stirring.join();
    EXPECT_TRUE(stirred) << "the storm never got going";
}

}  // namespace
}  // namespace ruler::window_tests
