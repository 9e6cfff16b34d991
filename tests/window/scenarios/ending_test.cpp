// Every way a user or the environment ends a ruler ends the program with exit
// code 0 and nothing said: its quit button, each close request the
// environment knows, and the signals a terminal sends.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <tuple>
#include <vector>

#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

struct Ending {
    std::string name;
    Row row;
};

std::vector<Ending> endings() {
    std::vector<Ending> all;
    for (const Row& row : rows({})) {
        if (row.driver->can(Ability::clicks)) all.push_back({"QuitButton", row});
        for (const std::string& close : row.driver->close_requests()) all.push_back({close, row});
        if (row.driver->can(Ability::signals)) {
            // Sighup: the terminal it was started from closes.
            for (const char* signal : {"Sigterm", "Sigint", "Sighup"}) all.push_back({signal, row});
        }
    }
    return all;
}

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name << ", ";
    PrintTo(ending.row, out);
}

int signal_named(const std::string& name) {
    if (name == "Sigterm") return SIGTERM;
    if (name == "Sigint") return SIGINT;
    return SIGHUP;
}

class EndingWith : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingWith, ExitCodeZero) {
    const Ending& ending = GetParam();
    const auto ruler = ending.row.driver->start({*ending.row.program});
    const auto mirror = ending.row.program->mirror();
    ASSERT_TRUE(ruler->shows(*mirror));
    if (ending.name == "QuitButton") {
        ruler->click_button(*mirror, RulerButton::quit);
    } else if (ending.name.rfind("Sig", 0) == 0) {
        ruler->send_signal(signal_named(ending.name));
    } else {
        ruler->request_close(ending.name);
    }
    const auto status = ruler->wait_for_exit();
    ASSERT_TRUE(status) << "still running after " << ruler->patience().count() << " ms";
    EXPECT_TRUE(status->exited) << "ended by signal " << status->signal
                                << (status->core_dumped ? " (core)" : "");
    EXPECT_EQ(status->code, 0) << ruler->error_output();
    EXPECT_EQ(ruler->error_output(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenario, EndingWith, ::testing::ValuesIn(endings()),
                         [](const ::testing::TestParamInfo<Ending>& param_info) {
                             return param_info.param.name + name_of(param_info.param.row);
                         });

}  // namespace
}  // namespace ruler::window_tests
