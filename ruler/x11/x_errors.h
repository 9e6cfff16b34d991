// How the backend meets X errors: a lost server ends the program in one line
// with exit code 1; an error inside an XErrorTrap is caught; any other error
// is a fault and ends the program in one line too.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace ruler::x11 {

// Installs the handlers; `program` and `display_name` go into the messages.
void install_x_error_handlers(const std::string& program, const std::string& display_name);

// Catches the errors of the requests made while it lives, for calls that may
// fail for reasons outside the program (a window gone, focus refused).
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits for the server to answer every request so far.
    bool failed();

private:
    Display* display_;
};

}  // namespace ruler::x11
