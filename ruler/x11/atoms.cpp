/*
 * Looks up the atoms the X11 code needs in one call at construction, then copies them from a local
 * array into the named members.
 */
#include "ruler/x11/atoms.h"

#include <iterator>

namespace ruler::x11 {

Atoms::Atoms(Display* display) {
    // XInternAtoms takes non-const strings, hence the casts.
    char* names[] = {
        const_cast<char*>("WM_PROTOCOLS"),
        const_cast<char*>("WM_DELETE_WINDOW"),
        const_cast<char*>("UTF8_STRING"),
        const_cast<char*>("_MOTIF_WM_HINTS"),
        const_cast<char*>("_NET_SUPPORTED"),
        const_cast<char*>("_NET_SUPPORTING_WM_CHECK"),
        const_cast<char*>("_NET_WM_NAME"),
        const_cast<char*>("_NET_WM_PID"),
        const_cast<char*>("_NET_WM_ICON"),
        const_cast<char*>("_NET_WM_STATE"),
        const_cast<char*>("_NET_WM_STATE_ABOVE"),
        const_cast<char*>("_NET_WM_MOVERESIZE"),
        const_cast<char*>("_NET_MOVERESIZE_WINDOW"),
        const_cast<char*>("_NET_WM_WINDOW_TYPE"),
        const_cast<char*>("_NET_WM_WINDOW_TYPE_UTILITY"),
        const_cast<char*>("_NET_ACTIVE_WINDOW"),
        const_cast<char*>("_NET_WM_USER_TIME"),
        const_cast<char*>("_RULER_TIME_PROBE"),
        const_cast<char*>("WM_LOCALE_NAME"),
    };
    // Matched to the names by position alone: the fourth name, _MOTIF_WM_HINTS, fills the fourth
    // field. Add, remove or move entries in both lists together.
    Atom* fields[] = {
        &WM_PROTOCOLS,          &WM_DELETE_WINDOW,   &UTF8_STRING,
        &MOTIF_WM_HINTS,        &NET_SUPPORTED,      &NET_SUPPORTING_WM_CHECK,
        &NET_WM_NAME,           &NET_WM_PID,         &NET_WM_ICON,
        &NET_WM_STATE,          &NET_WM_STATE_ABOVE, &NET_WM_MOVERESIZE,
        &NET_MOVERESIZE_WINDOW, &NET_WM_WINDOW_TYPE, &NET_WM_WINDOW_TYPE_UTILITY,
        &NET_ACTIVE_WINDOW,     &NET_WM_USER_TIME,   &RULER_TIME_PROBE,
        &WM_LOCALE_NAME,
    };
    // Catches a missing entry, but not two entries swapped in one list.
    static_assert(std::size(names) == std::size(fields));
    Atom interned[std::size(names)];
    // False has the server create names it does not know yet, and the whole list costs one round
    // trip instead of one per name.
    XInternAtoms(display, names, static_cast<int>(std::size(names)), False, interned);
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = interned[i];
}

}  // namespace ruler::x11
