/*
 * One slot holds the first exception; later ones are dropped until it is thrown.
 */
#include "ruler/win32/window_errors.h"

#include <utility>

namespace ruler::win32 {

namespace {
std::exception_ptr kept;
}

void keep_error(std::exception_ptr error) {
    if (!kept) kept = std::move(error);
}

void throw_kept_error() {
    if (!kept) return;
    // Emptied first, so the same error is not thrown twice.
    std::exception_ptr error = std::exchange(kept, nullptr);
    std::rethrow_exception(error);
}

}  // namespace ruler::win32
