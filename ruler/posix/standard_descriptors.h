// Descriptors 0-2 are someone's standard input, output and error: a ruler
// started without one must not let the display connection take its number, or a
// fatal message would be written into the display's stream.
#pragma once

namespace ruler::posix {

// Opens /dev/null on each of descriptors 0-2 that is closed; throws when it cannot.
void fill_standard_descriptors();

}  // namespace ruler::posix
