#include "tests/window/window_test_support.h"

namespace ruler::window_tests {

Point centre_of(const TBitBtn& button) {
    return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
}

void mirror_click(TRulerForm& mirror, int number) {
    const Point at = centre_of(mirror.button(number));
    mirror.activated();
    mirror.mouse_down(at);
    mirror.mouse_up(at);
}

std::string window_manager_name(const ::testing::TestParamInfo<bool>& param_info) {
    return param_info.param ? "WithWindowManager" : "WithoutWindowManager";
}

}  // namespace ruler::window_tests
