// Seeded random input on each program, on each driver of random_input_drivers():
// presses, releases, motions, clicks, double clicks and drags on every button
// and the face, starting the program again after each quit. After every step
// the program lives, its size is one of its layout rows, and each nudge moves
// it exactly one pixel from where it actually stood. RULER_RANDOM_SEED repeats
// a run; RULER_RANDOM_STEPS sets its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/wait.h"
#include "tests/window/scenarios/random_input_drivers.h"
#include "tests/window/scenarios/scenario_rows.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

// The window sizes of the program's four layout rows.
std::vector<Size> layout_sizes(const Program& program) {
    std::vector<Size> sizes;
    for (const LayoutRow& row : program.mirror()->layout()) sizes.push_back(row.window);
    return sizes;
}

unsigned long env_number(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : otherwise;
}

// The program alone in a folder of its own: its sibling button then starts
// nothing that could cover it.
class LoneCopy {
public:
    LoneCopy(const Driver& driver, const Program& program)
        : file_(folder_.path() / fs::path(driver.executable(program)).filename()) {
        fs::copy_file(driver.executable(program), file_);
    }
    std::string executable() const { return file_; }

private:
    const window_driver::TemporaryFolder folder_{"ruler-random"};
    const fs::path file_;
};

class RandomRun {
public:
    RandomRun(const Driver& driver, const Program& program, unsigned long seed)
        : driver_(driver),
          program_(program),
          rows_(layout_sizes(program)),
          copy_(driver, program),
          random_(seed) {
        start();
    }

    // One random step, then the checks; false when a check failed.
    bool step() {
        const int choice = pick(0, 99);
        if (choice < 40) return click(random_button());
        if (choice < 50)
            return double_click(pick_of({RulerButton::nudge_left, RulerButton::nudge_right,
                                         RulerButton::nudge_down, RulerButton::stay_on_top}));
        if (choice < 62) return drag(false);
        if (choice < 72) return drag(driver_.can(Ability::one_motion_drags));
        if (choice < 82) return press_button_and_leave();
        if (choice < 92) return click_face();
        ruler_->move_to(
            {pick(screen_.left, screen_.right - 1), pick(screen_.top, screen_.bottom - 1)});
        return lives_in_a_row();
    }

private:
    // Each start brings its own session up: a quit ends it.
    void start() {
        ruler_.reset();
        ruler_ = driver_.start({program_, {}, {}, copy_.executable()});
        mirror_ = program_.mirror();
        screen_ = ruler_->centring_area();
    }

    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    RulerButton pick_of(std::initializer_list<RulerButton> buttons) {
        return *(buttons.begin() + pick(0, static_cast<int>(buttons.size()) - 1));
    }
    RulerButton random_button() { return static_cast<RulerButton>(pick(1, 9)); }

    Rect bounds() const { return ruler_->bounds(); }
    Point on_screen(Point client) const { return ruler_->on_screen(client); }
    // The pointer stops at the screen's edge, short of any part of a window
    // nudged past it: no press is played there.
    bool on_the_screen(Point at) const { return screen_.contains(at); }
    std::optional<Point> button_centre(RulerButton which) const {
        const Point at = on_screen(centre_of(mirror_->button(which)));
        if (!on_the_screen(at)) return std::nullopt;
        return at;
    }

    // Where the window stands once nothing moves it any more.
    Point settled() const {
        Rect last = bounds();
        int same = 0;
        window_driver::wait_until([&] {
            const Rect now = bounds();
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        });
        return {last.left, last.top};
    }

    bool lives_in_a_row() {
        if (!ruler_->running()) {
            ADD_FAILURE() << program_.name << " ended: " << ruler_->error_output();
            return false;
        }
        // A switch of layer on Wayland passes through two surfaces, when the
        // ruler has no one size: the size counts once one surface stands.
        Size size;
        const auto in_a_row = [&] {
            const Rect now = bounds();
            size = {now.width(), now.height()};
            return std::find(rows_.begin(), rows_.end(), size) != rows_.end();
        };
        if (!window_driver::wait_until(in_a_row)) {
            ADD_FAILURE() << "size " << size.width << "x" << size.height << " is no layout row";
            return false;
        }
        return true;
    }

    static Point nudge_step(RulerButton which) {
        switch (which) {
            case RulerButton::nudge_left:
                return {-1, 0};
            case RulerButton::nudge_right:
                return {1, 0};
            case RulerButton::nudge_up:
                return {0, -1};
            case RulerButton::nudge_down:
                return {0, 1};
            default:
                return {0, 0};
        }
    }

    bool clicked(RulerButton which, int times, Point before) {
        for (int i = 0; i < times; ++i) mirror_click(*mirror_, which);
        if (which == RulerButton::quit) return restarted();
        const Point step = nudge_step(which);
        const Point expected{before.x + times * step.x, before.y + times * step.y};
        const auto there = window_stands_at([this] { return bounds(); }, expected);
        if (!there) {
            ADD_FAILURE() << "after " << times << " click(s) on BitBtn" << static_cast<int>(which)
                          << ": " << there.message();
            return false;
        }
        return lives_in_a_row();
    }

    bool click(RulerButton which) {
        const Point before = settled();
        const auto at = button_centre(which);
        if (!at) return lives_in_a_row();
        ruler_->click(*at);
        return clicked(which, 1, before);
    }

    bool double_click(RulerButton which) {
        const Point before = settled();
        const auto at = button_centre(which);
        if (!at) return lives_in_a_row();
        ruler_->double_click(*at);
        return clicked(which, 2, before);
    }

    bool restarted() {
        const auto status = ruler_->wait_for_exit();
        if (!status || !status->exited || status->code != 0) {
            ADD_FAILURE() << "quit did not end " << program_.name << " with exit code 0";
            return false;
        }
        start();
        return lives_in_a_row();
    }

    // A point of the face on the screen, in root coordinates.
    Point face_point() {
        const Size size{mirror_->Width(), mirror_->Height()};
        const Rect now = bounds();
        for (int tries = 0; tries < 100000; ++tries) {
            const Point at{pick(0, size.width - 1), pick(0, size.height - 1)};
            const Point there{now.left + at.x, now.top + at.y};
            if (mirror_->WMNCHitTest(at) == HitArea::face && on_the_screen(there)) return there;
        }
        throw std::runtime_error("no point of the face is on the screen");
    }

    // A drag that keeps the whole window on the screen, glided or in one motion.
    bool drag(bool one_motion) {
        const Point before = settled();
        // Room for the largest row: a window manager pushes a window that grows
        // past the screen's edge back onto it.
        Size room;
        for (const Size row : rows_) {
            room = {std::max(room.width, row.width), std::max(room.height, row.height)};
        }
        const Point target{pick(screen_.left, screen_.right - room.width),
                           pick(screen_.top, screen_.bottom - room.height)};
        const Point from = face_point();
        const Point to{from.x + target.x - before.x, from.y + target.y - before.y};
        if (one_motion) {
            ruler_->move_to(from);
            ruler_->press();
            ruler_->move_to(to);
            ruler_->release();
        } else {
            ruler_->drag(from, to);
        }
        const auto there = window_stands_at([this] { return bounds(); }, target);
        if (!there) {
            ADD_FAILURE() << (one_motion ? "one-motion drag: " : "drag: ") << there.message();
            return false;
        }
        return lives_in_a_row();
    }

    // Pressed on a button and released off it: no command.
    bool press_button_and_leave() {
        const RulerButton which = random_button();
        const Point before = settled();
        const auto from = button_centre(which);
        if (!from) return lives_in_a_row();
        ruler_->move_to(*from);
        ruler_->press();
        ruler_->move_to(face_point());
        ruler_->release();
        // A later click shows it was handled; here only what it must not do.
        if (!lives_in_a_row()) return false;
        const auto stays =
            window_stands_at([this] { return bounds(); }, before, std::chrono::milliseconds(0));
        if (!stays) ADD_FAILURE() << "a press moved off its button moved the ruler";
        return static_cast<bool>(stays);
    }

    bool click_face() {
        ruler_->click(face_point());
        return lives_in_a_row();
    }

    const Driver& driver_;
    const Program& program_;
    const std::vector<Size> rows_;
    LoneCopy copy_;
    std::mt19937 random_;
    std::unique_ptr<RulerUnderTest> ruler_;
    std::unique_ptr<TRulerForm> mirror_;
    Rect screen_;  // where the pointer reaches
};

// Where the random input runs on `driver`; null where it does not.
const RandomInputDriver* random_input_driver(const Driver* driver) {
    const auto& drivers = random_input_drivers();
    const auto found = std::find_if(drivers.begin(), drivers.end(),
                                    [&](const RandomInputDriver& d) { return d.driver == driver; });
    return found == drivers.end() ? nullptr : &*found;
}

// The rows of those drivers that can move and click.
std::vector<Row> random_rows() {
    std::vector<Row> chosen = rows({Ability::moves, Ability::clicks});
    std::erase_if(chosen, [](const Row& row) { return !random_input_driver(row.driver); });
    return chosen;
}

using RandomInput = ::testing::TestWithParam<Row>;

TEST_P(RandomInput, KeepsTheRulerAliveInALayoutRowAndNudgesExact) {
    const unsigned long seed = env_number("RULER_RANDOM_SEED", std::random_device{}());
    const unsigned long steps =
        env_number("RULER_RANDOM_STEPS", random_input_driver(GetParam().driver)->steps);
    SCOPED_TRACE("RULER_RANDOM_SEED=" + std::to_string(seed));
    RandomRun run(*GetParam().driver, *GetParam().program, seed);
    for (unsigned long i = 0; i < steps; ++i) {
        ASSERT_TRUE(run.step()) << "at step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, RandomInput, ::testing::ValuesIn(random_rows()), row_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RandomInput);

}  // namespace
}  // namespace ruler::window_tests
