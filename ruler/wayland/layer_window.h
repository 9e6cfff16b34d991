// The ruler window on Wayland: a layer surface on one output, its margins the
// window's position there. It shows its client's composed face and reports
// input to it, and moves itself when its face is dragged. Its position is on
// the desktop: when it comes to lie on another output, or its output goes, a
// new surface takes it there.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/posix/posix_window.h"
#include "ruler/wayland/compositor_globals.h"
#include "ruler/wayland/layer_surface.h"
#include "ruler/wayland/output_choice.h"
#include "ruler/wayland/seat_input.h"
#include "ruler/wayland/shm_buffers.h"
#include "ruler/window_client.h"

namespace ruler::wayland {

class LayerWindow : public posix::PosixWindow, private InputSink, private LayerSurface::Events {
public:
    LayerWindow(wl_display* display, const CompositorGlobals& globals, SeatInput* input,
                WindowClient& client, std::string name, std::string own_executable);
    ~LayerWindow() override;

    Point position() const override { return position_; }
    void move_to(Point top_left) override;
    void resize(Size size) override;
    void set_stay_on_top(bool on_top) override;
    void show() override;

    // What changed goes to the compositor in one commit, the face no faster
    // than the output shows it.
    void update() override;
    // What the compositor tells of its outputs while the window shows.
    void output_changed(const OutputInfo& output);
    void output_removed(const OutputInfo& output);

private:
    // A press on the face: the window follows the pointer until the release.
    struct FacePress {
        Point window_start;
        Point grip;             // where on the face it was pressed
        Point grip_on_desktop;  // and where on the desktop
        double dx = 0;          // how far the pointer went since, by its own motion
        double dy = 0;
    };

    void pointer_moved(Point surface) override;
    void pointer_shifted(double dx, double dy) override;
    void left_button(bool pressed) override;
    void drag_by(Point travel);
    int output_scale() const override { return surface_ ? surface_->output().scale : 1; }

    void surface_configured(LayerSurface& surface) override;
    void surface_closed(LayerSurface& surface) override;

    // Draws what changed and attaches it; false when nothing did.
    bool attach_face();
    void invalidate_all() { invalidate(Rect::at({}, size_)); }

    // Where the outputs lie, `excluded` as if it were none.
    OutputAreas output_areas(const OutputInfo* excluded) const;
    bool refuses(const OutputInfo* output) const;
    void stop_refusing(const OutputInfo* output);
    // A new surface on the chosen output, when that is not the one shown on.
    void follow_to(std::optional<std::size_t> chosen);
    void move_surface_to(const OutputInfo& output);
    // Onto the output holding most of the ruler, else the centring one,
    // clamped into it; without one it waits for the next.
    void find_home(const OutputInfo* excluded);
    // Its output is gone: the surface goes at once.
    void lose_surface();
    Rect area() const { return Rect::at(position_, size_); }

    wl_display* display_;
    const CompositorGlobals& globals_;
    SeatInput* input_;
    std::string name_;
    // None while no output shows it.
    std::unique_ptr<LayerSurface> surface_;
    // One that still shows while the one replacing it on another output has
    // no face yet.
    std::unique_ptr<LayerSurface> retiring_;
    // The outputs that closed a surface, each until it describes itself anew.
    std::vector<const OutputInfo*> refused_;
    bool shown_ = false;
    bool activated_once_ = false;
    ShmBuffers buffers_;
    Point position_;
    Size size_;
    bool on_top_ = false;
    bool margins_changed_ = false;
    bool size_changed_ = false;
    bool layer_changed_ = false;
    Point pointer_;  // surface coordinates, where it was seen last
    Point pointer_on_desktop_;
    // The compositor tells the pointer's own motion: a drag follows that.
    bool relative_motion_heard_ = false;
    bool button_held_ = false;
    std::optional<FacePress> face_press_;
};

}  // namespace ruler::wayland
