// The ruler window on Wayland: a layer surface anchored to the top-left corner
// of one output, its margins the window's position there. It shows its
// client's composed face and reports input to it, and moves itself
// when its face is dragged. Its position is on the desktop: when it comes to
// lie on another output, or its output goes, a new surface takes it there.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/native_window.h"
#include "ruler/wayland/compositor_globals.h"
#include "ruler/wayland/fractional_scale.h"
#include "ruler/wayland/output_choice.h"
#include "ruler/wayland/seat_input.h"
#include "ruler/wayland/shm_buffers.h"
#include "ruler/window_client.h"

namespace ruler::wayland {

class LayerWindow : public NativeWindow, private InputSink {
public:
    LayerWindow(wl_display* display, const CompositorGlobals& globals, SeatInput* input,
                WindowClient& client, std::string name, std::string own_executable);
    ~LayerWindow() override;

    Point position() const override { return position_; }
    void move_to(Point top_left) override;
    void resize(Size size) override;
    void set_stay_on_top(bool on_top) override;
    void show() override;
    void invalidate(Rect area) override { invalid_ = invalid_.unite(area); }
    void open_sibling(const std::string& file_name) override;
    void close() override { closed_ = true; }
    SystemColors system_colors() const override { return fixed_system_colors; }

    // Once after each batch of events: what changed goes to the compositor in
    // one commit, the face no faster than the output shows it.
    void update();
    bool closed() const { return closed_; }
    // What the compositor tells of its outputs while the window shows.
    void output_changed(const OutputInfo& output);
    void output_removed(const OutputInfo& output);

private:
    // A press on the face: the window follows the pointer until the release.
    struct FacePress {
        Point window_start;
        Point grip;     // where on the face it was pressed
        double dx = 0;  // how far the pointer went since
        double dy = 0;
    };

    void pointer_moved(Point surface) override;
    void pointer_shifted(double dx, double dy) override;
    void left_button(bool pressed) override;
    int output_scale() const override { return output_ ? output_->scale : 1; }

    // A surface that still shows while the one replacing it on another
    // output has no face yet.
    struct Retiring {
        wl_surface* surface;
        zwlr_layer_surface_v1* layer_surface;
        const OutputInfo* output;
        std::unique_ptr<FractionalScale> fractional;
    };

    void on_configure(zwlr_layer_surface_v1* which, std::uint32_t serial);
    void on_closed(zwlr_layer_surface_v1* which);
    void on_frame_done();
    // Draws what changed into a buffer and attaches it; false when nothing did.
    bool attach_face();
    // In 120ths: the compositor's preferred scale where it tells one, else
    // the output's whole scale.
    int face_scale() const;
    void invalidate_all() { invalidate(Rect::at({}, size_)); }
    // A new wl_surface, not yet a layer surface.
    void make_surface();
    void create_layer_surface();
    void set_margins();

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
    void drop_retiring();
    Rect area() const { return Rect::at(position_, size_); }

    static const zwlr_layer_surface_v1_listener layer_listener;
    static const wl_callback_listener frame_listener;

    wl_display* display_;
    const CompositorGlobals& globals_;
    const OutputInfo* output_ = nullptr;  // none while no output shows
    SeatInput* input_;
    WindowClient& client_;
    std::string name_;
    std::string own_executable_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_surface_ = nullptr;
    std::optional<Retiring> retiring_;
    // The outputs that closed a surface, each until it describes itself anew.
    std::vector<const OutputInfo*> refused_;
    bool shown_ = false;
    bool activated_once_ = false;
    ShmBuffers buffers_;
    std::unique_ptr<FractionalScale> fractional_;  // where the compositor offers it
    Point position_;
    Size size_;
    bool on_top_ = false;
    bool margins_changed_ = false;
    bool size_changed_ = false;
    bool layer_changed_ = false;
    bool configured_ = false;
    wl_callback* frame_ = nullptr;
    int shown_scale_ = 0;  // 120ths
    // What the surface shows.
    Bitmap shown_face_;
    // The canvas the next face is painted on; only what was last painted of it is current.
    Bitmap next_face_;
    Rect invalid_;
    Point pointer_;  // surface coordinates, where it was seen last
    bool button_held_ = false;
    std::optional<FacePress> face_press_;
    bool closed_ = false;
};

}  // namespace ruler::wayland
