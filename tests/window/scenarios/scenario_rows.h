// The window scenarios are written once and run by every driver of the test
// program that can: each test program lists its drivers, each driver says
// what its environment cannot do and why, and a scenario is instantiated only
// for the drivers that can do all it needs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/ruler_under_test.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {

// The drivers of this test program; each test program defines its own.
const std::vector<const Driver*>& scenario_drivers();

// One driver and one program a scenario runs with.
struct Row {
    const Driver* driver;
    const Program* program;
};
inline void PrintTo(const Row& row, std::ostream* out) {
    *out << row.program->name << " on " << row.driver->name();
}

// Every driver that can do all of `needs`, with each of `programs`.
std::vector<Row> rows(std::initializer_list<Ability> needs,
                      std::initializer_list<const Program*> programs = {&spanbar_program(),
                                                                        &dropbar_program()});
// "SpanbarOnX11WithWindowManager", with the driver's alone_mark.
std::string name_of(const Row& row);
inline std::string row_name(const ::testing::TestParamInfo<Row>& param_info) {
    return name_of(param_info.param);
}

// A scenario's fixture: the row's program started by its driver, and its mirror.
class Scenario : public ::testing::TestWithParam<Row> {
protected:
    const Program& program() const { return *GetParam().program; }
    const Driver& driver() const { return *GetParam().driver; }

    std::unique_ptr<RulerUnderTest> ruler = driver().start({program()});
    std::unique_ptr<TRulerForm> mirror = program().mirror();
};

}  // namespace ruler::window_tests
