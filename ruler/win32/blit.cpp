#include "ruler/win32/blit.h"

#include <cstdint>
#include <vector>

namespace ruler::win32 {

void blit(HDC dc, const Bitmap& picture) {
    // 32-bit rows need no padding; a negative height keeps them top-down.
    std::vector<std::uint32_t> rows;
    rows.reserve(picture.pixels().size());
    for (const Rgb c : picture.pixels()) {
        rows.push_back(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.width()),
                      static_cast<DWORD>(picture.height()), 0, 0, 0,
                      static_cast<UINT>(picture.height()), rows.data(), &info, DIB_RGB_COLORS);
}

}  // namespace ruler::win32
