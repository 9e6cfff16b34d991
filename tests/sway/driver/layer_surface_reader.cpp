/*
 * Follows one client's Wayland connection from copies of its two byte streams and works out where
 * its layer surfaces stand. Each stream is buffered and cut into whole messages, which go to
 * `on_request` or `on_event`. Requests enter new object ids in the role table, and that table
 * decides how later messages to those ids are read; the compositor's `delete_id` event retires
 * them. Both directions share these tables without a lock, so the caller must feed them one at a
 * time, a request before the events that answer it.
 */
#include "tests/sway/driver/layer_surface_reader.h"

#include <wayland-client.h>

#include <cstring>
#include <stdexcept>

#include "ruler/wayland/layer_shell_protocol.h"

namespace sway_driver {
namespace {

// A message's number on the wire is its position in the interface's description, so the index
// found is the opcode. An unknown name is a mistake in the calling code, hence `logic_error`.
std::uint16_t opcode(const wl_message* messages, int count, const char* name) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(messages[i].name, name) == 0) return static_cast<std::uint16_t>(i);
    }
    throw std::logic_error(std::string("no message ") + name);
}
std::uint16_t request(const wl_interface& interface, const char* name) {
    return opcode(interface.methods, interface.method_count, name);
}
std::uint16_t event(const wl_interface& interface, const char* name) {
    return opcode(interface.events, interface.event_count, name);
}

}  // namespace

// A message's arguments, read in order.
class LayerSurfaceReader::Arguments {
public:
    // Holds a reference to the stream's buffer, which must stay unchanged while the arguments are
    // read; `read_messages` erases only after its loop.
    Arguments(const std::string& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}
    std::uint32_t u32() {
        // The limit is the end of this message, not of the buffer, so a short message cannot take
        // words from the next one.
        if (at_ + 4 > end_) throw std::runtime_error("a Wayland message ends early");
        std::uint32_t value;
        // Wayland words are in the host's byte order, so a plain copy is enough, and it needs no
        // alignment.
        std::memcpy(&value, bytes_.data() + at_, 4);
        at_ += 4;
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::string text() {
        const std::uint32_t length = u32();  // with its terminating zero
        if (length == 0) return {};
        if (at_ + length > end_) throw std::runtime_error("a Wayland string ends early");
        // The length counts the terminating zero, and the padding fills up to four bytes: "wl_shm"
        // arrives with length 7, yields 6 characters and moves on by 8.
        std::string value(bytes_.data() + at_, length - 1);
        at_ += (length + 3) & ~3u;
        return value;
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

namespace {

// Hands every whole message in `bytes` to `handle`, leaving a partial one.
template <class Arguments, class Handle>
void read_messages(std::string& bytes, Handle handle) {
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        std::uint32_t header[2];
        std::memcpy(header, bytes.data() + at, 8);
        // The header's second word holds the size, header included, above the opcode: 0x000c0001
        // is 12 bytes, opcode 1, so one word of arguments.
        const std::size_t size = header[1] >> 16;
        // A size of 0 would keep `at` in place and loop for ever.
        if (size < 8) throw std::runtime_error("a Wayland message of no size");
        if (bytes.size() - at < size) break;
        Arguments args(bytes, at + 8, at + size);
        handle(header[0], static_cast<std::uint16_t>(header[1] & 0xffff), args);
        at += size;
    }
    // Reached only if no handler threw. After a throw the handled messages are still in the
    // buffer, so the reader must not be fed again.
    bytes.erase(0, at);
}

}  // namespace

void LayerSurfaceReader::read_requests(const char* data, std::size_t size) {
    requests_.append(data, size);
    read_messages<Arguments>(requests_, [this](auto... message) { on_request(message...); });
}

void LayerSurfaceReader::read_events(const char* data, std::size_t size) {
    events_.append(data, size);
    read_messages<Arguments>(events_, [this](auto... message) { on_event(message...); });
}

std::optional<LayerSurfaceReader::Role> LayerSurfaceReader::role_of(std::uint32_t object) const {
    const auto found = roles_.find(object);
    if (found == roles_.end()) return std::nullopt;
    return found->second;
}

// Opcodes repeat between interfaces, so a number means something only together with the object's
// role. The lookups are static and run once.
void LayerSurfaceReader::on_request(std::uint32_t object, std::uint16_t code, Arguments& args) {
    static const std::uint16_t get_registry = request(wl_display_interface, "get_registry");
    static const std::uint16_t bind = request(wl_registry_interface, "bind");
    static const std::uint16_t commit = request(wl_surface_interface, "commit");
    static const std::uint16_t get_layer_surface =
        request(zwlr_layer_shell_v1_interface, "get_layer_surface");
    static const std::uint16_t set_size = request(zwlr_layer_surface_v1_interface, "set_size");
    static const std::uint16_t set_margin = request(zwlr_layer_surface_v1_interface, "set_margin");
    static const std::uint16_t set_layer = request(zwlr_layer_surface_v1_interface, "set_layer");
    static const std::uint16_t destroy = request(zwlr_layer_surface_v1_interface, "destroy");

    const auto role = role_of(object);
    // Object 1 is the display in each Wayland connection, so it needs no entry in the role table.
    if (object == 1 && code == get_registry) {
        roles_[args.u32()] = Role::registry;
    } else if (role == Role::registry && code == bind) {
        args.u32();  // the global's name
        const std::string interface = args.text();
        args.u32();  // version
        // `bind` carries the interface's name and version before the new id, because the id's type
        // is not fixed by the protocol.
        const std::uint32_t id = args.u32();
        if (interface == zwlr_layer_shell_v1_interface.name) roles_[id] = Role::layer_shell;
        if (interface == wl_output_interface.name) roles_[id] = Role::output;
    } else if (role == Role::layer_shell && code == get_layer_surface) {
        const std::uint32_t id = args.u32();
        LayerSurface surface;
        surface.surface = args.u32();
        surface.output = args.u32();
        surface.asked.layer = args.u32();
        surface.name_space = args.text();
        roles_[id] = Role::layer_surface;
        layer_surfaces_[id] = surface;
    } else if (role == Role::layer_surface && layer_surfaces_.count(object)) {
        LayerSurface& surface = layer_surfaces_.at(object);
        if (code == set_size) {
            const auto width = static_cast<int>(args.u32());
            surface.asked.size = {width, static_cast<int>(args.u32())};
        } else if (code == set_margin) {
            const std::int32_t top = args.i32();
            args.i32();  // right
            args.i32();  // bottom
            // The wire order is top, right, bottom, left: margins 10, 0, 0, 20 are kept as left
            // 20, top 10.
            surface.asked.margin = {args.i32(), top};
        } else if (code == set_layer) {
            surface.asked.layer = args.u32();
        } else if (code == destroy) {
            layer_surfaces_.erase(object);
        }
    } else if (code == commit) {
        // Only a layer surface's own wl_surface is looked at.
        for (auto& [id, surface] : layer_surfaces_) {
            if (surface.surface == object) surface.committed = surface.asked;
        }
    }
}

void LayerSurfaceReader::on_event(std::uint32_t object, std::uint16_t code, Arguments& args) {
    static const std::uint16_t delete_id = event(wl_display_interface, "delete_id");
    static const std::uint16_t geometry = event(wl_output_interface, "geometry");
    if (object == 1 && code == delete_id) {
        const std::uint32_t id = args.u32();
        // The client may reuse the id from now on; an entry left behind would make the new object
        // pass for the old one.
        roles_.erase(id);
        outputs_.erase(id);
        layer_surfaces_.erase(id);
        // A surface is destroyed after its role's object; whatever still names it is gone too.
        std::erase_if(layer_surfaces_,
                      [&](const auto& entry) { return entry.second.surface == id; });
    } else if (role_of(object) == Role::output && code == geometry) {
        const std::int32_t x = args.i32();
        outputs_[object] = {x, args.i32()};
    }
}

// Margins 20 left and 10 top on an output at 1280, 0 give bounds starting at 1300, 10. A surface
// that asked for values but has not committed them is left out.
std::vector<LayerSurfaceReader::Surface> LayerSurfaceReader::committed() const {
    std::vector<Surface> all;
    for (const auto& [id, surface] : layer_surfaces_) {
        if (!surface.committed) continue;
        // Without an output named the compositor chooses; the test's has one, at 0, 0.
        const auto output = outputs_.find(surface.output);
        const ruler::Point origin = output == outputs_.end() ? ruler::Point{} : output->second;
        const ruler::Point at{origin.x + surface.committed->margin.x,
                              origin.y + surface.committed->margin.y};
        all.push_back({surface.name_space, ruler::Rect::at(at, surface.committed->size),
                       surface.committed->layer});
    }
    return all;
}

}  // namespace sway_driver
