// One of the two programs under test, as every driver and test knows it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ruler/form/ruler_form.h"

namespace ruler::window_tests {

struct Program {
    const char* name;        // its file name without extension and its window's title
    const char* executable;  // this build's Linux program
    std::function<std::unique_ptr<TRulerForm>()> mirror;  // after its create handler
};
const Program& spanbar_program();
const Program& dropbar_program();
// The program the sibling button starts.
const Program& sibling_of(const Program& program);
inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }
inline void PrintTo(const Program* program, std::ostream* out) { *out << program->name; }
inline std::string program_name(const ::testing::TestParamInfo<const Program*>& param_info) {
    return param_info.param->name;
}

}  // namespace ruler::window_tests
