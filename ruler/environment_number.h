// Numbers the user's environment hands a ruler, read only where they make
// sense: nothing there can overflow a calculation.
#pragma once

#include <optional>

namespace ruler {

// The whole text as a decimal number within [least, most]; a larger one,
// however large, as `most`. Nothing for no text, text that is no number, or
// a number below `least`.
std::optional<int> environment_number(const char* text, int least, int most);

// The cursor theme's size in device pixels at a whole output scale: the
// size XCURSOR_SIZE says, where it makes sense, else the themes' usual 24.
int cursor_pixel_size(const char* xcursor_size, int scale);

}  // namespace ruler
