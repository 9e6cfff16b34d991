// The forms the Wine tests compare the screen with, by program name.
#pragma once

#include <memory>
#include <string>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tests/window/window_test_support.h"

namespace ruler::wine_tests {

inline std::unique_ptr<TRulerForm> mirror_of(const std::string& program) {
    if (program == "Spanbar") return std::make_unique<window_tests::Mirror<spanbar::TForm1>>();
    return std::make_unique<window_tests::Mirror<dropbar::TForm1>>();
}

}  // namespace ruler::wine_tests
