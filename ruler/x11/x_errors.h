// How the backend meets X errors: a lost server ends the program in one line
// with exit code 1; an error inside an XErrorTrap is caught; any other error
// is a fault and ends the program in one line too.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace ruler::x11 {

// Installs the handlers; `program` and `display_name` go into the messages.
void install_x_error_handlers(const std::string& program, const std::string& display_name);

// Expects errors from the requests made while it lives, for calls that may
// fail for reasons outside the program (a window gone, focus refused). It
// never waits for the server: a request with a reply says itself whether it
// failed, and the error of one without may arrive whenever it does.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

private:
    Display* display_;
};

// An event reports the serial of the last request the server had done: the
// errors of earlier requests came before it and need no more expecting.
void forget_expected_errors_before(unsigned long serial);

}  // namespace ruler::x11
