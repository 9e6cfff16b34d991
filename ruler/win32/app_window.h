// The application window: zero-size and never seen, it owns the ruler window
// and carries the program's taskbar entry, titled with the taskbar name.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace ruler::win32 {

class AppWindow {
public:
    explicit AppWindow(const std::string& title);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    HWND handle() const { return hwnd_; }
    void show();

    // Runs on a close request, for instance from the taskbar entry's menu.
    std::function<void()> on_close;

    LRESULT handle_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    HWND hwnd_ = nullptr;
};

}  // namespace ruler::win32
