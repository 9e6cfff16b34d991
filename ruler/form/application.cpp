/*
 * Carries a program from start to message loop. Initialize has to come before the form is created,
 * because the window takes its title at creation, and Run needs an adopted form.
 */
#include "ruler/form/application.h"

#include <algorithm>
#include <stdexcept>

#include "ruler/executable_path.h"

namespace ruler {

// A 1001-pixel window on a 1366-pixel screen starts at 365 / 2 = 182.
Point centred_position(Size screen, Size window) {
    return {std::max(0, (screen.width - window.width) / 2),
            std::max(0, (screen.height - window.height) / 2)};
}

TApplication::TApplication(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

// The window goes before the form it reports to.
TApplication::~TApplication() { main_window_.reset(); }

void TApplication::Initialize() { title_ = taskbar_name(backend_->executable_path()); }

void TApplication::adopt(std::unique_ptr<TForm> form) {
    if (main_form_) throw std::logic_error("a ruler program has one form");
    // The create handler runs while the form has no window yet; the window is then made from the
    // form as the handler left it.
    form->FormCreate();
    main_window_ = backend_->create_window(*form, title_);
    form->attach(*main_window_);
    main_form_ = std::move(form);
}

int TApplication::Run() {
    if (!main_form_) throw std::logic_error("no form to run");
    TForm& form = *main_form_;
    if (form.Position == TPosition::poScreenCenter) {
        const Rect area = backend_->screen_area();
        const Point at =
            centred_position({area.width(), area.height()}, {form.Width(), form.Height()});
        form.SetLeft(area.left + at.x);
        form.SetTop(area.top + at.y);
        // Marks the centring as done, so another Run would leave the form where it is.
        form.Position = TPosition::poDesigned;
    }
    main_window_->show();
    return backend_->run();
}

}  // namespace ruler
