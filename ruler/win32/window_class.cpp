/*
 * Describes an ANSI window class with the arrow cursor and registers it for the program's own
 * module.
 */
#include "ruler/win32/window_class.h"

#include <stdexcept>
#include <string>

namespace ruler::win32 {

void register_window_class(const char* name, WNDPROC procedure, HICON icon) {
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.hIcon = icon;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // What a newly exposed part shows until it is painted: the face's colour.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    window_class.lpszClassName = name;
    // A class that already exists keeps the procedure and icon of its first registration, so
    // callers sharing a name must agree on both.
    if (!RegisterClassExA(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error(std::string("cannot register the window class ") + name);
    }
}

}  // namespace ruler::win32
