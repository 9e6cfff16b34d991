// The ruler window: a frameless popup owned by the application window. It
// binds the core's window client to the system and draws nothing of its own. A switch
// of the stay-on-top band builds a new window in the old one's place.
#pragma once

#include <windows.h>

#include <string>

#include "ruler/native_window.h"
#include "ruler/window_client.h"

namespace ruler::win32 {

class RulerWindow final : public NativeWindow {
public:
    RulerWindow(WindowClient& client, HWND owner, std::string executable_path);
    ~RulerWindow() override;

    Point position() const override;
    void move_to(Point top_left) override;
    void resize(Size size) override;
    void set_stay_on_top(bool on_top) override;
    void show() override;
    void invalidate(Rect area) override;
    void open_sibling(const std::string& file_name) override;
    void close() override;
    SystemColors system_colors() const override;

    LRESULT handle_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    void create(RECT bounds, bool on_top);
    LRESULT hit_test(WPARAM wparam, LPARAM lparam);
    // Where a face drag ends when the system's move did not take it there.
    void move_to_if_elsewhere(Point top_left);
    void paint();

    WindowClient& client_;
    HWND owner_;
    std::string executable_path_;
    HWND hwnd_ = nullptr;
    HICON icon_ = nullptr;
    // Kept from paint to paint: one allocation, not one per paint.
    Bitmap canvas_;
};

}  // namespace ruler::win32
