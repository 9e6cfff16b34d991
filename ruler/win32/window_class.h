// Registers a window class whose procedure hands each message to the C++
// object given as the creation parameter.
#pragma once

#include <windows.h>

namespace ruler::win32 {

template <class Window>
LRESULT CALLBACK forward_to_object(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!window) return DefWindowProcA(hwnd, message, wparam, lparam);
    return window->handle_message(hwnd, message, wparam, lparam);
}

// Throws when the class cannot be registered; registering it again is fine.
void register_window_class(const char* name, WNDPROC procedure, HICON icon);

}  // namespace ruler::win32
