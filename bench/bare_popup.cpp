// The floor under Wine: the least a Win32 program does to show a prepared
// 579 x 51 picture in a popup. Clicks act as in the bare X11 window.
#include <windows.h>

#include <cstdint>

namespace {

constexpr int height = 51;
constexpr int short_width = 579;
constexpr int long_width = 745;

// Each row keeps the long width, 745 pixels, whichever width is shown, so switching the width
// needs no new picture.
std::uint32_t pixels[height][long_width];
int width = short_width;

void prepare_picture() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < long_width; ++x) {
            // Within the top 12 rows each tenth column loses its red and green: x = 20 gives
            // 0x000014, while x = 21 gives 0xf0f015.
            const std::uint32_t tick = x % 10 == 0 && y < 12 ? 0 : 0xf0;
            pixels[y][x] = tick << 16 | tick << 8 | static_cast<std::uint32_t>(x % 256);
        }
    }
}

void paint(HWND window) {
    PAINTSTRUCT paint_info;
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(window, &paint_info);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = long_width;
    // A negative height makes the bitmap top-down, so that row 0 of the array is the top of the
    // picture.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), height, 0, 0, 0, height, pixels, &info,
                      DIB_RGB_COLORS);
    EndPaint(window, &paint_info);
}

void clicked(HWND window, int x) {
    RECT at;
    GetWindowRect(window, &at);
    if (x < width / 2) {
        SetWindowPos(window, nullptr, at.left + 1, at.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // Stored before the resize, so that the paint a growing window causes already copies the new
    // width. The halves move with it: the border between them goes from 289 to 372.
    width = width == short_width ? long_width : short_width;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            paint(window);
            return 0;
        case WM_LBUTTONUP:
            // LOWORD is unsigned; the cast gives the client coordinate its sign back.
            clicked(window, static_cast<short>(LOWORD(lparam)));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Comes before the screen is measured and the window made, so that both use real pixels and
    // Windows does not scale the picture.
    SetProcessDPIAware();
    prepare_picture();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.lpszClassName = L"bare";
    RegisterClassW(&window_class);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND window = CreateWindowExW(0, L"bare", L"bare", WS_POPUP, left, top, width, height, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
