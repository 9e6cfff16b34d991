// The Win32 platform: screen, program file, message loop and the two windows.
#include <objbase.h>
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ruler/native_window.h"
#include "ruler/win32/app_window.h"
#include "ruler/win32/ruler_window.h"
#include "ruler/win32/window_errors.h"

namespace ruler {

namespace {

class Win32Backend final : public Backend {
public:
    Win32Backend() {
        // The shell may start a program through COM objects.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    }

    std::unique_ptr<NativeWindow> create_window(WindowClient& client,
                                                const std::string& taskbar_name) override {
        // Made first, because the ruler window takes its handle as owner.
        app_window_ = std::make_unique<win32::AppWindow>(taskbar_name);
        auto window =
            std::make_unique<win32::RulerWindow>(client, app_window_->handle(), executable_path());
        // Holds the client by reference, so the client must outlive the application window.
        app_window_->on_close = [&client] { client.close_requested(); };
        // Creation sends messages before any loop runs; an exception that guarded kept from one of
        // them surfaces here.
        win32::throw_kept_error();
        return window;
    }

    Rect screen_area() const override {
        // These metrics cover the primary monitor only, whose top-left corner is the desktop's
        // origin.
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }

    std::string executable_path() const override {
        std::vector<char> path(MAX_PATH);
        for (;;) {
            const DWORD length =
                GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length == 0) throw std::runtime_error("cannot read the program's file name");
            // A path that does not fit is cut and the buffer's size returned, so only a smaller
            // length proves it whole. With 260 bytes, a result of 260 means another try with 520.
            if (length < path.size()) return {path.data(), length};
            path.resize(path.size() * 2);
        }
    }

    int run() override {
        // Handlers may also have failed between creation and this call, for instance while the
        // window was being shown.
        win32::throw_kept_error();
        MSG message{};
        for (;;) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            // GetMessageA returns -1 on failure, which a plain truth test would take for a
            // message.
            if (got == -1) throw std::runtime_error("the message loop failed");
            if (got == 0) break;
            TranslateMessage(&message);
            DispatchMessageA(&message);
            // Checked after each dispatch, so a handler's exception leaves the loop before the
            // quit message that guarded posted is read.
            win32::throw_kept_error();
        }
        // The code given to PostQuitMessage: 0 when the ruler window was destroyed.
        return static_cast<int>(message.wParam);
    }

private:
    std::unique_ptr<win32::AppWindow> app_window_;
};

}  // namespace

std::unique_ptr<Backend> make_backend(const char*, int, char**) {
    return std::make_unique<Win32Backend>();
}

}  // namespace ruler
