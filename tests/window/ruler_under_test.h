// The driver interface the window scenarios run against. A driver is one
// environment a ruler runs in (an X server with or without a window manager,
// Wine, a Wayland session ...); it starts a program and hands back a
// RulerUnderTest, which plays the user's mouse at screen points and reads back
// where the window is and what the screen shows. A mirror form in the test's
// own process hears the same clicks and composes what the screen must show.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ruler/form/ruler_form.h"
#include "ruler/system_colors.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/program.h"

namespace ruler::window_tests {

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// What to start, and how.
struct Launch {
    const Program& program;
    std::string working_directory{};  // empty: the test's own
    Environment environment{};        // on top of the driver's own
    std::string executable{};         // empty: the driver's build of the program
};

// A sibling ruler's window as the environment sees it.
struct OtherRuler {
    Rect bounds;
    std::optional<pid_t> pid;  // where the environment names one
};

// Another program's window of one colour, raised over the ruler.
class OtherWindow {
public:
    virtual ~OtherWindow() = default;
    // Raises it and gives it the focus, as a user's click on it would.
    virtual void bring_to_front() = 0;
};

// One ruler program started by a driver.
class RulerUnderTest {
public:
    virtual ~RulerUnderTest() = default;
    RulerUnderTest(const RulerUnderTest&) = delete;
    RulerUnderTest& operator=(const RulerUnderTest&) = delete;

    // The window's bounds on the screen; empty when it has none.
    virtual Rect bounds() const = 0;
    // The one window of `program` other than this ruler's; nullopt while
    // there is not exactly one.
    virtual std::optional<OtherRuler> other_ruler(const Program& program) const = 0;

    // The user's mouse at screen points; each step reaches the program's
    // environment before the call returns.
    virtual void move_to(Point at) = 0;
    virtual void press() = 0;
    virtual void release() = 0;
    void click(Point at);
    void double_click(Point at);
    // Presses at `from`, glides to `to` in small steps and releases there.
    virtual void drag(Point from, Point to);

    // What the screen shows in `area`.
    virtual Bitmap screen(Rect area) const = 0;
    // What the screen shows of the ruler's window.
    virtual Bitmap face_shown() const { return screen(bounds()); }
    // Why `seen` is not what the screen must show for `face`; empty when it is.
    virtual std::string face_difference(const Bitmap& seen, const Bitmap& face) const;
    // The colours the ruler's face is composed with.
    virtual SystemColors colors() const { return fixed_system_colors; }
    // The area a ruler starts centred on.
    virtual Rect centring_area() const = 0;

    // Named views of whether the ruler is kept above other windows, each true
    // or false; empty when the environment shows none.
    virtual std::map<std::string, bool> kept_on_top() const = 0;
    // A window of `colour` over `area`, as another program would show it.
    virtual std::unique_ptr<OtherWindow> open_other_window(Rect area, Rgb colour) const = 0;

    // Asks the window to close in one of its driver's ways.
    virtual void request_close(const std::string& how) = 0;
    virtual void send_signal(int signal) = 0;
    // How the program ended, if it did within the driver's patience.
    virtual std::optional<window_driver::ExitStatus> wait_for_exit() = 0;
    // Whether it still runs.
    virtual bool running() = 0;
    // What it wrote to standard error, where that is its own.
    virtual std::string error_output() const = 0;
    // Ends the program and every other it started.
    virtual void end_session() = 0;

    // How long each look at the window waits.
    std::chrono::milliseconds patience() const { return patience_; }
    Point position() const;
    Point on_screen(Point client) const;

    // Clicks a button of the ruler and of the mirror form alike.
    void click_button(TRulerForm& mirror, RulerButton which);
    void double_click_button(TRulerForm& mirror, RulerButton which);

    // Waits until the window has the mirror's size and shows its face.
    virtual ::testing::AssertionResult shows(const TForm& mirror) const;
    // Waits until the window stands at `at`.
    ::testing::AssertionResult stands_at(Point at) const;
    // Waits until the window lies whole in the centring area, centred to a pixel.
    ::testing::AssertionResult stands_centred() const;
    // Waits until the window stands at `at` and shows the mirror's face.
    ::testing::AssertionResult shows_at(const TForm& mirror, Point at) const;
    // Waits until the program ends with exit code `code`.
    ::testing::AssertionResult exits_with(int code);

protected:
    explicit RulerUnderTest(std::chrono::milliseconds patience) : patience_(patience) {}

private:
    const std::chrono::milliseconds patience_;
};

// What a driver's environment may be unable to do.
enum class Ability {
    start_centred,     // the ruler stands where it asks to start
    moves,             // the window stands where nudges, drags and switches put it
    one_motion_drags,  // a drag of a press, one motion and a release moves the window
    clicks,            // a click aimed at the window arrives at once
    other_windows,     // another window raised over the ruler covers what lies beneath
    signals,           // POSIX signals reach the program
    sibling,           // the sibling's ruler stands centred where this one started
    keyboard_focus,    // the ruler holds the keyboard until another window takes it
};

// One environment rulers run in.
class Driver {
public:
    virtual ~Driver() = default;
    // A name for test names: letters and digits.
    virtual std::string name() const = 0;
    // Starts the program; throws, saying why, when its window does not come up.
    virtual std::unique_ptr<RulerUnderTest> start(const Launch& launch) const = 0;
    // The program's file in this environment.
    virtual std::string executable(const Program& program) const { return program.executable; }
    // The ways the environment asks a window to close, by name.
    virtual std::vector<std::string> close_requests() const = 0;
    // Why the environment cannot do what it cannot; empty when it can do everything.
    virtual std::map<Ability, std::string> cannot() const { return {}; }
    bool can(Ability ability) const { return !cannot().count(ability); }
    // Whether a test on it must have the machine to itself.
    virtual bool runs_alone() const { return false; }
};

// A driver whose rulers run in a session it starts with `Options`, and that
// hands them out as its own `Ruler` for what only that session can tell.
template <class Ruler, class Options>
class SessionDriver : public Driver {
public:
    explicit SessionDriver(Options options) : options_(std::move(options)) {}
    std::unique_ptr<RulerUnderTest> start(const Launch& launch) const override {
        return start_own(launch);
    }
    std::unique_ptr<Ruler> start_own(const Launch& launch) const {
        return std::make_unique<Ruler>(launch, options_);
    }
    const Options& options() const { return options_; }

private:
    Options options_;
};

// What the name of a test on `driver` ends with: ctest runs a test whose name
// carries RUN_ALONE_MARKER alone, so the mark follows the driver, not its name.
std::string alone_mark(const Driver& driver);

// A length or scale switch and the window size it must leave.
struct LayoutStep {
    RulerButton button;
    Size size;
};

// Clicks each switch in turn: after each, the window has the step's size with
// its left and top kept, and shows the mirror's composed face.
void expect_layout_steps(RulerUnderTest& ruler, TRulerForm& mirror,
                         const std::vector<LayoutStep>& steps);

}  // namespace ruler::window_tests
