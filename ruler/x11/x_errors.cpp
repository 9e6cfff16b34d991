#include "ruler/x11/x_errors.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace ruler::x11 {
namespace {

std::string program_name;
std::string server_name;

// One trap at a time: the backend never nests them.
bool trap_active = false;
unsigned long trap_first_serial = 0;
bool trap_caught = false;

[[noreturn]] int on_io_error(Display*) {
    std::fprintf(stderr, "%s: lost the connection to the X server \"%s\"\n", program_name.c_str(),
                 server_name.c_str());
    std::_Exit(1);
}

int on_error(Display* display, XErrorEvent* error) {
    if (trap_active && error->serial >= trap_first_serial) {
        trap_caught = true;
        return 0;
    }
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
    trap_caught = false;
    trap_first_serial = NextRequest(display);
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    trap_active = false;
}

bool XErrorTrap::failed() {
    XSync(display_, False);
    return trap_caught;
}

}  // namespace ruler::x11
