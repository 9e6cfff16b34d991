#include "ruler/win32/blit.h"

namespace ruler::win32 {

void blit(HDC dc, const Bitmap& picture) {
    // The face's pixels are 32-bit rows as the device takes them, which need
    // no padding; a negative height keeps them top-down.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(picture.width()), static_cast<DWORD>(picture.height()), 0, 0,
        0, static_cast<UINT>(picture.height()), picture.pixels().data(), &info, DIB_RGB_COLORS);
}

}  // namespace ruler::win32
