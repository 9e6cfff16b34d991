/*
 * Owns one Xlib connection and turns property reads into plain vectors and strings. Both readers
 * ask for any type and then check the item format, so an absent property, a vanished window or an
 * unexpected format gives an empty result. Buffers Xlib allocates are freed here, so callers
 * receive copies.
 */
#include "tests/window/driver/x_connection.h"

#include <X11/Xatom.h>

#include <stdexcept>

namespace window_driver {
namespace {

int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

XConnection::XConnection(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
    if (!display_) throw std::runtime_error("cannot open the X display " + display_name);
    // Xlib keeps one handler for the whole process, so this also covers other connections. The
    // default handler would print the error and exit.
    XSetErrorHandler(ignore_error);
}

XConnection::~XConnection() { XCloseDisplay(display_); }

// False lets the server create a missing atom.
Atom XConnection::atom(const char* name) const { return XInternAtom(display_, name, False); }

std::vector<unsigned long> XConnection::list_property(Window window, const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length counts 32-bit units, so at most 65536 items are read. An absent property still
    // returns Success, but with format 0, which the format test turns away.
    if (XGetWindowProperty(display_, window, atom(name), 0, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs, sign-extended on 64-bit hosts.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        // An item of 0xffffffff can arrive as a long of -1; the mask brings it back to 4294967295.
        for (unsigned long i = 0; i < count; ++i) items.push_back(values[i] & 0xffffffffu);
    }
    if (data) XFree(data);
    return items;
}

std::string XConnection::text_property(Window window, const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, atom(name), 0, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    return text;
}

std::vector<std::string> XConnection::atom_names(Window window, const char* name) const {
    std::vector<std::string> names;
    for (const unsigned long item : list_property(window, name)) {
        char* atom_name = XGetAtomName(display_, static_cast<Atom>(item));
        // A value that is no atom is skipped, so the result can be shorter than the property.
        if (!atom_name) continue;
        names.emplace_back(atom_name);
        XFree(atom_name);
    }
    return names;
}

}  // namespace window_driver
