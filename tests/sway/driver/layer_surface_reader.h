// What one Wayland client asked of its layer surfaces, read from the bytes it
// and the compositor exchange: the objects it made, their margins, sizes and
// layers as committed, and where its outputs stand. Message numbers come from
// the interfaces' own descriptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ruler/pixels.h"

namespace sway_driver {

class LayerSurfaceReader {
public:
    // Each reads the whole messages among what arrived so far and keeps a
    // partial one for the next; each throws on a stream it cannot read.
    void read_requests(const char* data, std::size_t size);
    void read_events(const char* data, std::size_t size);

    struct Surface {
        std::string name_space;  // the name the client gave it
        ruler::Rect bounds;      // its output's position plus its margins, its size
        std::uint32_t layer;     // as zwlr_layer_shell_v1 numbers them
    };
    // Every layer surface committed at least once and not destroyed.
    std::vector<Surface> committed() const;

private:
    enum class Role { registry, layer_shell, layer_surface, output };
    struct LayerSurface {
        std::uint32_t surface;
        std::uint32_t output;  // 0: the compositor's choice
        std::string name_space;
        // Double-buffered: asked for, then taken at the surface's commit.
        struct Asked {
            ruler::Point margin{};  // left, top
            ruler::Size size{};
            std::uint32_t layer = 0;
        } asked;
        std::optional<Asked> committed;
    };
    class Arguments;

    void on_request(std::uint32_t object, std::uint16_t code, Arguments& args);
    void on_event(std::uint32_t object, std::uint16_t code, Arguments& args);
    std::optional<Role> role_of(std::uint32_t object) const;

    std::string requests_;  // bytes not yet a whole message
    std::string events_;
    std::map<std::uint32_t, Role> roles_;
    std::map<std::uint32_t, ruler::Point> outputs_;
    std::map<std::uint32_t, LayerSurface> layer_surfaces_;
};

}  // namespace sway_driver
