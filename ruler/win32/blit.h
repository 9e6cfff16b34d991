// Puts a composed window face on a device context in one call.
#pragma once

#include <windows.h>

#include "ruler/pixels.h"

namespace ruler::win32 {

// Draws `picture` with its top-left pixel at the context's origin.
void blit(HDC dc, const Bitmap& picture);

}  // namespace ruler::win32
