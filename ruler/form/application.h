// The application object: creates the main form hidden, shows it centred at
// its first showing only, and runs the message loop until it is closed.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ruler/form/form.h"
#include "ruler/native_window.h"

namespace ruler {

// Left and top of a window centred on the screen: the half pixel is dropped and
// a window larger than the screen starts at 0.
Point centred_position(Size screen, Size window);

class TApplication {
public:
    explicit TApplication(std::unique_ptr<Backend> backend);
    ~TApplication();

    void Initialize();

    // Builds the form from its description, runs its create handler and, as the
    // first form, makes it the main form with its window created but hidden.
    template <class Form, class... Args>
    Form& CreateForm(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& ref = *form;
        adopt(std::move(form));
        return ref;
    }

    // Shows the main form and processes messages until it is closed.
    int Run();

private:
    void adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<Backend> backend_;
    std::string title_;
    std::unique_ptr<TForm> main_form_;
    std::unique_ptr<NativeWindow> main_window_;
};

}  // namespace ruler
