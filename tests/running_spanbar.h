// A horizontal ruler started through the application object on a fake screen.
#pragma once

#include <memory>

#include "ruler/application.h"
#include "spanbar/form1.h"
#include "tests/fake_backend.h"

namespace ruler::testing {

// Starts the application on a fake backend and hands tests the form and the window, so that they
// can click buttons and read the outcome. The application takes over the platform when it is
// built, so the backend pointer must not be used after app is gone.
struct RunningSpanbar {
    explicit RunningSpanbar(Size screen = {1024, 768}) {
        auto platform = std::make_unique<FakeBackend>(screen, "/opt/rulers/Spanbar");
        // Taken now, because the move on the next line leaves platform empty.
        backend = platform.get();
        app = std::make_unique<TApplication>(std::move(platform));
        app->Initialize();
        form = &app->CreateForm<spanbar::TForm1>();
        app->Run();
        window = backend->window;
    }

    static Point centre_of(const TBitBtn& button) {
        return {button.Left() + button.Width() / 2, button.Top() + button.Height() / 2};
    }
    void click(int number) { window->click(centre_of(form->button(number))); }
    Point position() const { return {form->Left(), form->Top()}; }

    FakeBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
    spanbar::TForm1* form = nullptr;
    FakeWindow* window = nullptr;
};

}  // namespace ruler::testing
