// What the window tests of the X11 programs and of the Windows programs under
// Wine share: a mirror form in the test's own process that hears the same
// clicks as the ruler under test, so that its composed face is what the screen
// must show, and the names of the two window-manager variants.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ruler/ruler_form.h"

namespace ruler::window_tests {

Point centre_of(const TBitBtn& button);
// Tells the mirror form of a click, as the ruler's window tells its own.
void mirror_click(TRulerForm& mirror, int number);

// Test suites run with and without a window manager; this names the two.
inline constexpr auto with_and_without_window_manager = [] {
    return ::testing::Values(true, false);
};
std::string window_manager_name(const ::testing::TestParamInfo<bool>& param_info);

}  // namespace ruler::window_tests
