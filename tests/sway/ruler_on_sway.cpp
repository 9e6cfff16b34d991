#include "tests/sway/ruler_on_sway.h"

#include "dropbar/form1.h"
#include "ruler/form/application.h"
#include "ruler/system_colors.h"
#include "spanbar/form1.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::sway_tests {
namespace {

template <class Form>
std::unique_ptr<TRulerForm> created_form() {
    return std::make_unique<window_tests::Mirror<Form>>();
}

window_driver::LaunchOptions launch(const Program& program,
                                    const sway_driver::SwaySession& session) {
    window_driver::LaunchOptions options;
    options.argv = {program.executable};
    options.environment = session.client_environment();
    return options;
}

}  // namespace

Program spanbar_program() { return {"Spanbar", SPANBAR_EXECUTABLE, created_form<spanbar::TForm1>}; }
Program dropbar_program() { return {"Dropbar", DROPBAR_EXECUTABLE, created_form<dropbar::TForm1>}; }

RulerOnSway::RulerOnSway(const Program& program, sway_driver::SwayOptions options)
    : session(options),
      pointer(session.socket_path(), options.output),
      mirror(program.mirror()),
      process(launch(program, session)),
      at(centred(*mirror)) {}

Point RulerOnSway::centred(const TForm& form) const {
    return centred_position(session.options().output, {form.Width(), form.Height()});
}

void RulerOnSway::click_button(RulerButton which) {
    pointer.click(on_output(window_tests::centre_of(mirror->button(which))));
    window_tests::mirror_click(*mirror, which);
}

::testing::AssertionResult RulerOnSway::shows_face_of(const TForm& form, Point where) {
    return output_shows(scaled(form.compose(fixed_system_colors), session.options().scale), where);
}

::testing::AssertionResult RulerOnSway::output_shows(const Bitmap& expected, Point where) {
    // The compositor draws the cursor into what it shows, and no ruler stands
    // in the output's far corner.
    const Size output = session.options().output;
    pointer.move_to({output.width - 1, output.height - 1});
    const int scale = session.options().scale;
    const Rect area = Rect::at(where, {expected.width() / scale, expected.height() / scale});
    Bitmap seen;
    if (window_driver::wait_until([&] {
            seen = sway_driver::capture(session, area);
            return seen == expected;
        })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the output does not show what it should at " << where.x << ", " << where.y << ": "
           << window_driver::first_difference(seen, expected) << "; the ruler said \""
           << process.error_output() << "\"";
}

Bitmap scaled(const Bitmap& face, int scale) {
    Bitmap blown(face.width() * scale, face.height() * scale);
    for (int y = 0; y < blown.height(); ++y) {
        for (int x = 0; x < blown.width(); ++x)
            blown.set_pixel(x, y, face.pixel(x / scale, y / scale));
    }
    return blown;
}

}  // namespace ruler::sway_tests
