// A ruler program started through the application object on a fake screen.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "dropbar/form1.h"
#include "ruler/form/application.h"
#include "spanbar/form1.h"
#include "tests/core/fake_backend.h"

namespace ruler::testing {

// Constructing this brings a whole program up, so a test starts with the form created and Run
// already returned. The app owns the backend and holds the form, so the raw pointers below are
// good only while it lives.
template <class Form>
struct RunningRuler {
    explicit RunningRuler(Size screen = {1024, 768}, std::string executable = default_path()) {
        auto platform = std::make_unique<FakeBackend>(screen, std::move(executable));
        // Taken before the move, which leaves platform null.
        backend = platform.get();
        app = std::make_unique<TApplication>(std::move(platform));
        app->Initialize();
        form = &app->CreateForm<Form>();
        app->Run();
        // Read last, so that a window the backend sets during any of the calls above is seen.
        window = backend->window;
    }

    static std::string default_path() {
        return std::is_same_v<Form, spanbar::TForm1> ? "/opt/rulers/Spanbar"
                                                     : "/opt/rulers/Dropbar";
    }
    static Point centre_of(const TBitBtn& button) {
        // Integer division rounds down: left 10 and width 25 give 10 + 12 = 22.
        return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
    }
    void click(RulerButton which) { window->click(centre_of(form->button(which))); }
    Point position() const { return {form->Left(), form->Top()}; }

    FakeBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
    Form* form = nullptr;
    FakeWindow* window = nullptr;
};

using RunningSpanbar = RunningRuler<spanbar::TForm1>;
using RunningDropbar = RunningRuler<dropbar::TForm1>;

}  // namespace ruler::testing
