// A GUI program has no console for the C++ runtime's last words when an
// exception escapes: ending at once spares the program the demangler that
// would spell out the exception's type.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
