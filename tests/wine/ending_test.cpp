// Every way a Windows ruler ends under Wine ends the program with exit code 0:
// its quit button, WM_CLOSE to either of its windows, a window manager's close.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "tests/window/driver/window_requests.h"
#include "tests/wine/mirrors.h"
#include "tests/wine/ruler_under_wine.h"

namespace ruler::wine_tests {
namespace {

// One way to end the ruler, with the name used in the test's name. `PrintTo` makes gtest print
// that name instead of the raw bytes of the struct.
struct Ending {
    const char* name;
    std::function<void(RulerUnderWine&, TRulerForm&)> end;
    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

// An ASSERT in one of these functions leaves only that function: the failure is recorded, but the
// test still goes on to wait for the exit.
const Ending endings[] = {
    {"QuitButton", [](RulerUnderWine& r, TRulerForm& m) { r.click_button(m, RulerButton::quit); }},
    {"CloseMessageToTheRuler",
     [](RulerUnderWine& r, TRulerForm&) {
         ASSERT_TRUE(r.probe({"close", "Spanbar", "ruler"}));
     }},
    {"CloseMessageToTheTaskbarWindow",
     [](RulerUnderWine& r, TRulerForm&) {
         ASSERT_TRUE(r.probe({"close", "Spanbar", "app"}));
     }},
    {"CloseRequestFromX",
     [](RulerUnderWine& r, TRulerForm&) {
         const auto window = r.x_window();
         ASSERT_TRUE(window);
         window_driver::request_close(r.x, *window);
     }},
};

class EndingUnderWine : public ::testing::TestWithParam<std::tuple<Ending, bool>> {};

TEST_P(EndingUnderWine, ExitCodeZero) {
    const auto& [ending, window_manager] = GetParam();
    RulerUnderWine ruler{{"Spanbar", window_manager}};
    const auto mirror = mirror_of("Spanbar");
    // The ending must meet a ruler that is fully drawn, not one still starting.
    ASSERT_TRUE(ruler.shows(*mirror));
    ending.end(ruler, *mirror);
    const auto status = ruler.process.wait_for_exit(std::chrono::seconds(60));
    // No status means the wait ran out. The exit code counts only if the program exited by itself,
    // so the signal is reported first.
    ASSERT_TRUE(status) << "still running a minute later";
    EXPECT_TRUE(status->exited) << "signal " << status->signal;
    EXPECT_EQ(status->code, 0);
}

INSTANTIATE_TEST_SUITE_P(Wine, EndingUnderWine,
                         ::testing::Combine(::testing::ValuesIn(endings),
                                            with_and_without_window_manager()),
                         [](const auto& param_info) {
                             // gtest needs a distinct name for each pair, so the ending's name
                             // gets the window manager's as a suffix. That function takes a
                             // parameter info of its own, built here from the second half of the
                             // pair.
                             return std::string(std::get<0>(param_info.param).name) +
                                    window_manager_name(
                                        {std::get<1>(param_info.param), param_info.index});
                         });

}  // namespace
}  // namespace ruler::wine_tests
