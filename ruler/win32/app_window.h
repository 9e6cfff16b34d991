// The application window: zero-size and never seen, it owns the ruler window
// and carries the program's taskbar entry, titled with the taskbar name.
#pragma once

#include <windows.h>

#include <string>

namespace ruler::win32 {

class AppWindow {
public:
    explicit AppWindow(const std::string& title);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    HWND handle() const { return hwnd_; }
    // A close request from the taskbar goes on to this window.
    void set_main_window(HWND main_window) { main_window_ = main_window; }
    void show();

    LRESULT handle_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    HWND hwnd_ = nullptr;
    HWND main_window_ = nullptr;
};

}  // namespace ruler::win32
