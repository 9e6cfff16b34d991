/*
 * Judges a ruler program by the pixels the output shows. The mirror form composes the expected
 * picture, which is blown up to the output's scale and compared with fresh captures until they
 * agree or the wait runs out. Clicks go to program and mirror alike so that the two stay in step,
 * but nothing here updates `at` after the start: a test that moves the ruler must change it before
 * the next look. Positions are logical, pictures are in device pixels.
 */
#include "tests/sway/ruler_on_sway.h"

#include "ruler/form/application.h"
#include "ruler/system_colors.h"
#include "tests/sway/driver/output_capture.h"
#include "tests/window/driver/screen_capture.h"
#include "tests/window/driver/wait.h"
#include "tests/window/window_test_support.h"

namespace ruler::sway_tests {
namespace {

// The extras go behind the session's entries and replace none, so a name in both is listed twice,
// the extra one last.
window_driver::LaunchOptions launch(const Program& program, const sway_driver::SwaySession& session,
                                    const RulerOnSway::Environment& extra) {
    window_driver::LaunchOptions options;
    options.argv = {program.executable};
    options.environment = session.client_environment();
    options.environment.insert(options.environment.end(), extra.begin(), extra.end());
    return options;
}

}  // namespace

// Members start in the order the class declares them: the session must be up before its socket
// path is read, and the mirror must exist before `at` is computed from its size.
RulerOnSway::RulerOnSway(const Program& program, sway_driver::SwayOptions options,
                         const Environment& extra_environment)
    : session(options),
      // The pointer's points reach over every output.
      pointer(session.socket_path(), {session.desktop().right, session.desktop().bottom}),
      keyboard(session.socket_path()),
      mirror(program.mirror()),
      process(launch(program, session, extra_environment)),
      at(centred(*mirror)) {}

Point RulerOnSway::centred(const TForm& form) const {
    return centred_position(session.options().output, {form.Width(), form.Height()});
}

void RulerOnSway::click_button(RulerButton which) {
    // The button's place is read before the mirror hears the click, while both still have the same
    // layout.
    pointer.click(on_output(window_tests::centre_of(mirror->button(which))));
    window_tests::mirror_click(*mirror, which);
}

::testing::AssertionResult RulerOnSway::shows_face_of(const TForm& form, Point where) {
    // One scale, that at the top-left corner, serves the whole face, so the face must not straddle
    // outputs of different scales.
    return output_shows(scaled(form.compose(fixed_system_colors), session.scale_at(where)), where);
}

::testing::AssertionResult RulerOnSway::shows_face_within(Rect visible) {
    const Rect part = Rect::at(at, {mirror->Width(), mirror->Height()}).intersect(visible);
    if (part.empty()) return ::testing::AssertionFailure() << "no part of the ruler lies there";
    const int scale = session.scale_at({part.left, part.top});
    const Bitmap face = scaled(mirror->compose(fixed_system_colors), scale);
    Bitmap expected(part.width() * scale, part.height() * scale);
    // The offset is zero or negative: with the ruler at x 1270, the part starting at 1280 and
    // scale 2, it is -20, so the face's first 20 device columns fall outside.
    expected.blit(face, {(at.x - part.left) * scale, (at.y - part.top) * scale}, expected.bounds());
    return output_shows(expected, {part.left, part.top});
}

::testing::AssertionResult RulerOnSway::shows_only(Rect area, Rgb colour) {
    const int scale = session.scale_at({area.left, area.top});
    return output_shows(Bitmap(area.width() * scale, area.height() * scale, colour),
                        {area.left, area.top});
}

::testing::AssertionResult RulerOnSway::output_shows(const Bitmap& expected, Point where) {
    // The compositor draws the cursor into what it shows, and no ruler stands
    // in the output's far corner.
    const Size output = session.options().output;
    pointer.move_to({output.width - 1, output.height - 1});
    const int scale = session.scale_at(where);
    // The capture takes a logical area: 400 x 100 expected pixels at scale 2 ask for 200 x 50.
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

::testing::AssertionResult exits_with(window_driver::ChildProcess& process, int code) {
    const auto status = process.wait_for_exit(window_driver::generous_timeout);
    if (!status) return ::testing::AssertionFailure() << "still running";
    // A program ended by a signal has no exit code to compare, so this comes first.
    if (!status->exited) return ::testing::AssertionFailure() << "signal " << status->signal;
    if (status->code != code) {
        return ::testing::AssertionFailure()
               << "exit code " << status->code << ": " << process.error_output();
    }
    return ::testing::AssertionSuccess();
}

Point face_point(const TRulerForm& form, bool near_end) {
    for (int y = 2; y < form.Height(); y += 3) {
        for (int x = 2; x < form.Width(); x += 3) {
            // Counted from the far end, x = 2 in a form 100 wide becomes 97.
            const Point point =
                near_end ? Point{form.Width() - 1 - x, form.Height() - 1 - y} : Point{x, y};
            if (form.WMNCHitTest(point) == HitArea::face) return point;
        }
    }
    // This does not stop the test: the caller goes on with a default point.
    ADD_FAILURE() << "the form has no face to drag by";
    return {};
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
