/*
 * Sorts X errors by request serial into expected ones, which are dropped, and fatal ones. A live
 * trap covers each serial from its first on; its destructor stores the closed range in `expected`,
 * so an error that arrives after the trap has gone is still recognised. The state is file-wide
 * because Xlib passes its handlers no user data.
 */
#include "ruler/x11/x_errors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ruler::x11 {
namespace {

std::string program_name;
std::string server_name;

// One trap at a time: the backend never nests them.
bool trap_active = false;
unsigned long trap_first_serial = 0;

// Serials of the requests of traps that have ended, inclusive.
struct ExpectedErrors {
    unsigned long first;
    unsigned long last;
};
std::vector<ExpectedErrors> expected;

bool is_expected(unsigned long serial) {
    if (trap_active && serial >= trap_first_serial) return true;
    return std::any_of(expected.begin(), expected.end(), [&](const ExpectedErrors& range) {
        return serial >= range.first && serial <= range.last;
    });
}

[[noreturn]] int on_io_error(Display*) {
    std::fprintf(stderr, "%s: lost the connection to the X server \"%s\"\n", program_name.c_str(),
                 server_name.c_str());
    // _Exit runs no atexit handlers or static destructors, so none of them can call back into Xlib
    // from here.
    std::_Exit(1);
}

int on_error(Display* display, XErrorEvent* error) {
    if (is_expected(error->serial)) return 0;
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X request %d.%d failed: %s\n", program_name.c_str(),
                 error->request_code, error->minor_code, text);
    std::_Exit(1);
}

}  // namespace

void install_x_error_handlers(const std::string& program, const std::string& display_name) {
    program_name = program;
    server_name = display_name;
    XSetIOErrorHandler(on_io_error);
    XSetErrorHandler(on_error);
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    if (trap_active) throw std::logic_error("X error traps do not nest");
    trap_active = true;
    trap_first_serial = NextRequest(display);
}

XErrorTrap::~XErrorTrap() {
    // NextRequest gives the serial not yet used: a trap begun at 120 with three requests reads 123
    // and stores 120 to 122. With no requests last is 119, and nothing is stored.
    const unsigned long last = NextRequest(display_) - 1;
    if (last >= trap_first_serial) expected.push_back({trap_first_serial, last});
    trap_active = false;
}

void forget_expected_errors_before(unsigned long serial) {
    // A range that ends at `serial` itself stays: 122 keeps 120 to 122, 123 drops it.
    std::erase_if(expected, [&](const ExpectedErrors& range) { return range.last < serial; });
}

}  // namespace ruler::x11
