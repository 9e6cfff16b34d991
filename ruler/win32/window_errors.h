// A C++ exception must not unwind through the system's frames: a window
// procedure keeps the first one and the message loop throws it again.
#pragma once

#include <windows.h>

#include <exception>

namespace ruler::win32 {

void keep_error(std::exception_ptr error);
// Throws the kept exception, if any.
void throw_kept_error();

template <class Handler>
LRESULT guarded(Handler&& handler) noexcept {
    try {
        return handler();
    } catch (...) {
        keep_error(std::current_exception());
        PostQuitMessage(1);
        return 0;
    }
}

}  // namespace ruler::win32
