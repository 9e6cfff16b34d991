// The test's own connection to the X server under test. Errors from windows
// that vanish while a test looks at them are expected and never end the test.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace window_driver {

class XConnection {
public:
    // Throws, naming the display, when it cannot connect.
    explicit XConnection(const std::string& display_name);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* get() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }
    Atom atom(const char* name) const;

    // A 32-bit list property (CARDINAL, WINDOW, ATOM ...); empty when absent.
    std::vector<unsigned long> list_property(Window window, const char* name) const;
    // A text property, UTF-8 or Latin-1; empty when absent.
    std::string text_property(Window window, const char* name) const;
    // The names of the atoms in an ATOM list property such as _NET_WM_STATE.
    std::vector<std::string> atom_names(Window window, const char* name) const;

private:
    Display* display_;
};

}  // namespace window_driver
