// A ruler program on an X server set up for one test: of another depth, with
// several monitors or heads, or the Xwayland of a Wayland session.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ruler/form/ruler_form.h"
#include "tests/window/ruler_under_test.h"

namespace ruler::window_tests {

// One of the two programs, with a form that composes what it shows.
struct Program {
    const char* name;
    std::string executable;
    std::function<std::unique_ptr<TRulerForm>()> mirror;  // after its create handler
};
Program spanbar_program();
Program dropbar_program();
inline std::string program_name(const Program& program) { return program.name; }
inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class RulerOnServer : public RulerUnderTest {
public:
    // `prepare` runs on the server before the ruler starts. Throws when the
    // server or the ruler's window does not come up.
    RulerOnServer(const Program& program, const window_driver::XServerOptions& options,
                  const std::function<void(const window_driver::XConnection&)>& prepare = {});

    Rect bounds() const override;

    Window window;
};

}  // namespace ruler::window_tests
