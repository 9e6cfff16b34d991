/*
 * Messages drive this window's state: the constructor passes the object as the creation parameter,
 * so handle_message sees WM_NCCREATE, stores the handle, and drops it again at WM_NCDESTROY. A
 * close request goes to a callback that may be set after construction.
 */
#include "ruler/win32/app_window.h"

#include <stdexcept>

#include "ruler/win32/window_class.h"
#include "ruler/win32/window_errors.h"

namespace ruler::win32 {

namespace {
constexpr const char* class_name = "TApplication";
}

AppWindow::AppWindow(const std::string& title) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    register_window_class(class_name, forward_to_object<AppWindow>,
                          LoadIconA(instance, "MAINICON"));
    // A system menu and a minimise box give the taskbar entry its menu.
    CreateWindowExA(0, class_name, title.c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                    0, nullptr, nullptr, instance, this);
    // WM_NCCREATE sets the handle while CreateWindowExA is still running, so the call's own result
    // is not needed.
    if (!hwnd_) throw std::runtime_error("cannot create the application window");
}

AppWindow::~AppWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void AppWindow::show() { ShowWindow(hwnd_, SW_SHOWNA); }

LRESULT AppWindow::handle_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded([&]() -> LRESULT {
        switch (message) {
            case WM_NCCREATE:
                hwnd_ = hwnd;
                break;
            case WM_NCDESTROY:
                // With the handle gone, the destructor will not destroy the window a second time.
                hwnd_ = nullptr;
                break;
            case WM_CLOSE:
                if (on_close) on_close();
                // Returning here keeps DefWindowProcA from destroying the window; the callback
                // decides what closing means.
                return 0;
        }
        return DefWindowProcA(hwnd, message, wparam, lparam);
    });
}

}  // namespace ruler::win32
