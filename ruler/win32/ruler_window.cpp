#include "ruler/win32/ruler_window.h"

#include <shellapi.h>
#include <windowsx.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ruler/buttons/icon_file.h"
#include "ruler/executable_path.h"
#include "ruler/win32/blit.h"
#include "ruler/win32/window_class.h"
#include "ruler/win32/window_errors.h"

namespace ruler::win32 {

namespace {

constexpr const char* class_name = "TForm1";

Point client_point(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

Rgb colour(int index) {
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool is_file(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Where the primary button went up, once it is up; nullopt while it is held.
// Looks at the queue first: a release sent in the same instant as the press
// may be waiting there while the button state still says down.
std::optional<Point> release_point(HWND hwnd) {
    MSG release;
    if (PeekMessageA(&release, hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) ||
        PeekMessageA(&release, hwnd, WM_NCLBUTTONUP, WM_NCLBUTTONUP, PM_NOREMOVE)) {
        return Point{release.pt.x, release.pt.y};
    }
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (GetAsyncKeyState(primary) & 0x8000) return std::nullopt;
    POINT at{};
    GetCursorPos(&at);
    return Point{at.x, at.y};
}

HICON make_icon(const Bitmap& picture) {
    std::vector<std::uint8_t> image = icon_image(picture);
    const HICON icon =
        CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                 picture.width(), picture.height(), LR_DEFAULTCOLOR);
    if (!icon) throw std::runtime_error("cannot make the window's icon");
    return icon;
}

}  // namespace

RulerWindow::RulerWindow(WindowClient& client, HWND owner, std::string executable_path)
    : client_(client),
      owner_(owner),
      executable_path_(std::move(executable_path)),
      icon_(make_icon(client.icon())) {
    register_window_class(class_name, forward_to_object<RulerWindow>, nullptr);
    const Size size = client.client_size();
    create({0, 0, size.width, size.height}, false);
}

// The new window becomes the ruler as soon as it exists; see handle_message.
void RulerWindow::create(RECT bounds, bool on_top) {
    const HWND created =
        CreateWindowExA(0, class_name, client_.caption().c_str(), WS_POPUP, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, owner_, nullptr,
                        GetModuleHandleA(nullptr), this);
    if (!created) throw std::runtime_error("cannot create the ruler window");
    SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    if (on_top) {
        SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }
}

RulerWindow::~RulerWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
    if (icon_) DestroyIcon(icon_);
}

Point RulerWindow::position() const {
    RECT bounds{};
    GetWindowRect(hwnd_, &bounds);
    return {bounds.left, bounds.top};
}

void RulerWindow::move_to(Point top_left) {
    SetWindowPos(hwnd_, nullptr, top_left.x, top_left.y, 0, 0,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
}

void RulerWindow::move_to_if_elsewhere(Point top_left) {
    if (position() != top_left) move_to(top_left);
}

void RulerWindow::resize(Size size) {
    SetWindowPos(hwnd_, nullptr, 0, 0, size.width, size.height,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

// An owned window that was once topmost cannot be demoted everywhere (Wine
// keeps it above its owner's band), while a new one starts ordinary. The new
// one shows its face before the old one goes.
void RulerWindow::set_stay_on_top(bool on_top) {
    const HWND old = hwnd_;
    RECT bounds{};
    GetWindowRect(old, &bounds);
    const bool visible = IsWindowVisible(old);
    create(bounds, on_top);
    if (visible) {
        ShowWindow(hwnd_, SW_SHOWNORMAL);
        UpdateWindow(hwnd_);
    }
    // Hiding a window would have Wine wait up to 2 s for a window manager to
    // acknowledge it; one no longer marked visible is destroyed at once.
    SetWindowLongPtrA(old, GWL_STYLE, GetWindowLongPtrA(old, GWL_STYLE) & ~WS_VISIBLE);
    DestroyWindow(old);
}

void RulerWindow::show() {
    ShowWindow(owner_, SW_SHOWNA);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
}

// Not erased first: only what the system exposes shows the class brush before
// its paint, so a repaint of ours never flickers.
void RulerWindow::invalidate(Rect area) {
    const RECT r{area.left, area.top, area.right, area.bottom};
    InvalidateRect(hwnd_, &r, FALSE);
}

// Only the copy beside this program: the shell's own search for a bare name
// would also run a same-named file planted in the current folder.
void RulerWindow::open_sibling(const std::string& file_name) {
    const std::string beside = beside_executable(executable_path_, file_name);
    if (!is_file(beside)) return;
    ShellExecuteA(hwnd_, "open", beside.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void RulerWindow::close() {
    if (hwnd_) DestroyWindow(hwnd_);
}

SystemColors RulerWindow::system_colors() const {
    return {colour(COLOR_BTNFACE), colour(COLOR_BTNSHADOW), colour(COLOR_BTNHIGHLIGHT),
            colour(COLOR_WINDOWFRAME)};
}

LRESULT RulerWindow::handle_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded([&]() -> LRESULT {
        if (message == WM_NCCREATE) hwnd_ = hwnd;
        // A window replaced by a stay-on-top switch, on its way out.
        if (hwnd != hwnd_) return DefWindowProcA(hwnd, message, wparam, lparam);
        switch (message) {
            case WM_NCDESTROY:
                hwnd_ = nullptr;
                break;
            case WM_DESTROY:
                PostQuitMessage(0);
                return 0;
            case WM_CLOSE:
                client_.close_requested();
                return 0;
            case WM_NCHITTEST:
                return hit_test(wparam, lparam);
            // The system's move loop would follow the pointer until the next
            // click if it began after the button was already up, as scripted
            // input and remote desktops send a press, a motion and the release
            // at once; and a window manager's move (Wine hands it over) starts
            // only after motions it never saw. Either way the window ends
            // moved by the pointer's way from the press to the release.
            case WM_NCLBUTTONDOWN:
                if (wparam == HTCAPTION) {
                    const Point start = position();
                    if (!release_point(hwnd)) DefWindowProcA(hwnd, message, wparam, lparam);
                    if (const auto released = release_point(hwnd)) {
                        move_to_if_elsewhere({start.x + released->x - GET_X_LPARAM(lparam),
                                              start.y + released->y - GET_Y_LPARAM(lparam)});
                    }
                    return 0;
                }
                break;
            case WM_ACTIVATE:
                if (LOWORD(wparam) == WA_INACTIVE) {
                    client_.deactivated();
                } else {
                    client_.activated();
                }
                break;
            // The core routes presses to its buttons; capture keeps the release
            // coming while the pointer is off the window.
            case WM_LBUTTONDOWN:
                SetCapture(hwnd);
                client_.mouse_down(client_point(lparam));
                return 0;
            case WM_MOUSEMOVE:
                client_.mouse_move(client_point(lparam));
                return 0;
            case WM_LBUTTONUP:
                ReleaseCapture();
                client_.mouse_up(client_point(lparam));
                return 0;
            case WM_PAINT:
                paint();
                return 0;
        }
        return DefWindowProcA(hwnd, message, wparam, lparam);
    });
}

// The system answers first; only what it calls client area becomes a title bar
// where the core says so, which lets a press on the face drag the window.
LRESULT RulerWindow::hit_test(WPARAM wparam, LPARAM lparam) {
    const LRESULT system = DefWindowProcA(hwnd_, WM_NCHITTEST, wparam, lparam);
    if (system != HTCLIENT) return system;
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ScreenToClient(hwnd_, &p);
    return client_.hit_test({p.x, p.y}) == HitArea::face ? HTCAPTION : HTCLIENT;
}

void RulerWindow::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd_, &ps);
    const Size size = client_.client_size();
    if (canvas_.size() != size) canvas_ = Bitmap(size.width, size.height);
    // The paint's clip keeps the blit to the area painted.
    const RECT& r = ps.rcPaint;
    client_.paint(canvas_, system_colors(), {r.left, r.top, r.right, r.bottom});
    blit(dc, canvas_);
    EndPaint(hwnd_, &ps);
}

}  // namespace ruler::win32
