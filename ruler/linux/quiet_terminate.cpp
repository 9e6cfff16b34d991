// The C++ runtime's last words when an exception escapes, in one line: the
// runtime's own would spell out the exception's type with a demangler that
// the linked runtime carries into every start (49 KB of its memory).
#include <errno.h>

#include <cstdio>
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::fprintf(stderr, "%s: ended by an error nothing caught\n", program_invocation_short_name);
    std::abort();
}

}  // namespace __gnu_cxx
