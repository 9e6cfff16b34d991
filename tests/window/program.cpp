/*
 * Holds the two programs under test as single shared records, each pairing a built executable with
 * a factory for its mirror form, so that tests can pass them by pointer.
 */
#include "tests/window/program.h"

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/window_test_support.h"

namespace ruler::window_tests {
namespace {

template <typename Form>
std::unique_ptr<TRulerForm> created() {
    return std::make_unique<Mirror<Form>>();
}

}  // namespace

const Program& spanbar_program() {
    static const Program program{"Spanbar", SPANBAR_EXECUTABLE, created<spanbar::TForm1>};
    return program;
}

const Program& dropbar_program() {
    static const Program program{"Dropbar", DROPBAR_EXECUTABLE, created<dropbar::TForm1>};
    return program;
}

const Program& sibling_of(const Program& program) {
    // Compares addresses, not names: a copy of the Spanbar record would get Spanbar back.
    return &program == &spanbar_program() ? dropbar_program() : spanbar_program();
}

}  // namespace ruler::window_tests
