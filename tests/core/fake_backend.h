// A platform without a screen: records what the core asks of its window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ruler/native_window.h"
#include "ruler/window_client.h"

namespace ruler::testing {

// Stands in for the window under a form. Requests change plain fields that a test reads directly,
// and moves, resizes and stay-on-top calls are also kept in order, so a test can check the steps
// as well as the final state.
class FakeWindow : public NativeWindow {
public:
    // Only a reference is kept, so the client must outlive any call that reaches it through this
    // window.
    explicit FakeWindow(WindowClient& owner) : form(owner) {}

    Point position() const override { return at; }
    void move_to(Point top_left) override {
        at = top_left;
        moves.push_back(top_left);
    }
    void resize(Size new_size) override {
        size = new_size;
        sizes.push_back(new_size);
    }
    void set_stay_on_top(bool on) override {
        on_top = on;
        stay_on_top_calls.push_back(on);
    }
    // Activation is reported at once, inside the call, and shown is set first so that the client's
    // handler already finds the window visible.
    void show() override {
        shown = true;
        form.activated();
    }
    void invalidate(Rect area) override {
        ++invalidations;
        invalid = invalid.unite(area);
    }
    void open_sibling(const std::string& file_name) override { opened.push_back(file_name); }
    void close() override { closed = true; }
    SystemColors system_colors() const override { return colors; }

    // Presses and releases the mouse at a client point, as a user's click.
    void click(Point client) {
        form.mouse_down(client);
        form.mouse_up(client);
    }

    WindowClient& form;
    Point at;
    std::vector<Point> moves;
    Size size;
    std::vector<Size> sizes;  // every resize asked for
    bool on_top = false;
    std::vector<bool> stay_on_top_calls;
    bool shown = false;
    int invalidations = 0;
    Rect invalid;  // all areas invalidated, joined
    std::vector<std::string> opened;
    bool closed = false;
    SystemColors colors = fixed_system_colors;
};

// Hands the core its screen, program path and window, and keeps what a test needs to look at
// afterwards.
class FakeBackend : public Backend {
public:
    FakeBackend(Size screen_px, std::string path)
        : screen(screen_px), executable(std::move(path)) {}

    std::unique_ptr<NativeWindow> create_window(WindowClient& form,
                                                const std::string& name) override {
        taskbar_name = name;
        auto created = std::make_unique<FakeWindow>(form);
        // The caller gets the ownership; this pointer merely observes and is valid only as long as
        // the caller keeps the window. Creating another window replaces it.
        window = created.get();
        return created;
    }
    Rect screen_area() const override { return Rect::at(origin, screen); }
    std::string executable_path() const override { return executable; }
    // Returns immediately instead of waiting for events, so a test drives the form itself.
    int run() override {
        ran = true;
        return 0;
    }

    Size screen;
    Point origin;
    std::string executable;
    std::string taskbar_name;
    FakeWindow* window = nullptr;
    bool ran = false;
};

}  // namespace ruler::testing
