#include "tests/sway/driver/layer_surface_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ruler/wayland/layer_shell_protocol.h"

namespace sway_driver {
namespace {

// A request's or event's number, from the interface's own description.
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

// A message's arguments, read in order.
class Arguments {
public:
    Arguments(const std::string& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}
    std::uint32_t u32() {
        if (at_ + 4 > end_) throw std::runtime_error("a Wayland message ends early");
        std::uint32_t value;
        std::memcpy(&value, bytes_.data() + at_, 4);
        at_ += 4;
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::string text() {
        const std::uint32_t length = u32();  // with its terminating zero
        if (length == 0) return {};
        if (at_ + length > end_) throw std::runtime_error("a Wayland string ends early");
        std::string value(bytes_.data() + at_, length - 1);
        at_ += (length + 3) & ~3u;
        return value;
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// One client's connection and what it told the compositor.
struct Connection {
    int client;
    int compositor;
    pid_t pid;
    std::string requests{};  // bytes not yet a whole message
    std::string events{};
    std::map<std::uint32_t, Role> roles{};
    std::map<std::uint32_t, ruler::Point> outputs{};
    std::map<std::uint32_t, LayerSurface> layer_surfaces{};

    void on_request(std::uint32_t object, std::uint16_t code, Arguments args);
    void on_event(std::uint32_t object, std::uint16_t code, Arguments args);
};

std::optional<Role> role_of(const std::map<std::uint32_t, Role>& roles, std::uint32_t object) {
    const auto found = roles.find(object);
    if (found == roles.end()) return std::nullopt;
    return found->second;
}

void Connection::on_request(std::uint32_t object, std::uint16_t code, Arguments args) {
    static const std::uint16_t get_registry = request(wl_display_interface, "get_registry");
    static const std::uint16_t bind = request(wl_registry_interface, "bind");
    static const std::uint16_t commit = request(wl_surface_interface, "commit");
    static const std::uint16_t get_layer_surface =
        request(zwlr_layer_shell_v1_interface, "get_layer_surface");
    static const std::uint16_t set_size = request(zwlr_layer_surface_v1_interface, "set_size");
    static const std::uint16_t set_margin = request(zwlr_layer_surface_v1_interface, "set_margin");
    static const std::uint16_t set_layer = request(zwlr_layer_surface_v1_interface, "set_layer");
    static const std::uint16_t destroy = request(zwlr_layer_surface_v1_interface, "destroy");

    const auto role = role_of(roles, object);
    if (object == 1 && code == get_registry) {
        roles[args.u32()] = Role::registry;
    } else if (role == Role::registry && code == bind) {
        args.u32();  // the global's name
        const std::string interface = args.text();
        args.u32();  // version
        const std::uint32_t id = args.u32();
        if (interface == zwlr_layer_shell_v1_interface.name) roles[id] = Role::layer_shell;
        if (interface == wl_output_interface.name) roles[id] = Role::output;
    } else if (role == Role::layer_shell && code == get_layer_surface) {
        const std::uint32_t id = args.u32();
        LayerSurface surface;
        surface.surface = args.u32();
        surface.output = args.u32();
        surface.asked.layer = args.u32();
        surface.name_space = args.text();
        roles[id] = Role::layer_surface;
        layer_surfaces[id] = surface;
    } else if (role == Role::layer_surface && layer_surfaces.count(object)) {
        LayerSurface& surface = layer_surfaces.at(object);
        if (code == set_size) {
            const auto width = static_cast<int>(args.u32());
            surface.asked.size = {width, static_cast<int>(args.u32())};
        } else if (code == set_margin) {
            const std::int32_t top = args.i32();
            args.i32();  // right
            args.i32();  // bottom
            surface.asked.margin = {args.i32(), top};
        } else if (code == set_layer) {
            surface.asked.layer = args.u32();
        } else if (code == destroy) {
            layer_surfaces.erase(object);
        }
    } else if (code == commit) {
        // Only a layer surface's own wl_surface is looked at.
        for (auto& [id, surface] : layer_surfaces) {
            if (surface.surface == object) surface.committed = surface.asked;
        }
    }
}

void Connection::on_event(std::uint32_t object, std::uint16_t code, Arguments args) {
    static const std::uint16_t delete_id = event(wl_display_interface, "delete_id");
    static const std::uint16_t geometry = event(wl_output_interface, "geometry");
    if (object == 1 && code == delete_id) {
        const std::uint32_t id = args.u32();
        roles.erase(id);
        outputs.erase(id);
        layer_surfaces.erase(id);
        // A surface is destroyed after its role's object; whatever still names it is gone too.
        std::erase_if(layer_surfaces,
                      [&](const auto& entry) { return entry.second.surface == id; });
    } else if (role_of(roles, object) == Role::output && code == geometry) {
        const std::int32_t x = args.i32();
        outputs[object] = {x, args.i32()};
    }
}

// Reads every whole message in `bytes`, leaving a partial one for later.
template <class Handle>
void read_messages(std::string& bytes, Handle handle) {
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        std::uint32_t header[2];
        std::memcpy(header, bytes.data() + at, 8);
        const std::size_t size = header[1] >> 16;
        if (size < 8) throw std::runtime_error("a Wayland message of no size");
        if (bytes.size() - at < size) break;
        handle(header[0], static_cast<std::uint16_t>(header[1] & 0xffff),
               Arguments(bytes, at + 8, at + size));
        at += size;
    }
    bytes.erase(0, at);
}

// Passes what `from` sent on to `to`, descriptors and all; false once either end is gone.
bool pass_on(int from, int to, std::string& seen) {
    char data[4096];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 28)];
    iovec vector{data, sizeof data};
    msghdr message{};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
    if (got <= 0) return false;
    std::vector<int> descriptors;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        const auto* first = reinterpret_cast<const int*>(CMSG_DATA(header));
        descriptors.insert(descriptors.end(), first, first + count);
    }
    iovec out_vector{data, static_cast<std::size_t>(got)};
    msghdr out{};
    out.msg_iov = &out_vector;
    out.msg_iovlen = 1;
    alignas(cmsghdr) char out_control[CMSG_SPACE(sizeof(int) * 28)];
    if (!descriptors.empty()) {
        out.msg_control = out_control;
        out.msg_controllen = CMSG_SPACE(sizeof(int) * descriptors.size());
        cmsghdr* header = CMSG_FIRSTHDR(&out);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
        std::memcpy(CMSG_DATA(header), descriptors.data(), sizeof(int) * descriptors.size());
    }
    ssize_t sent = sendmsg(to, &out, MSG_NOSIGNAL);
    for (const int descriptor : descriptors) close(descriptor);
    // The rest of a short write goes without the descriptors, which went with its start.
    while (sent > 0 && sent < got) {
        const ssize_t more =
            send(to, data + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
        if (more <= 0) return false;
        sent += more;
    }
    if (sent != got) return false;
    seen.append(data, static_cast<std::size_t>(got));
    return true;
}

int connect_to(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

struct LayerSurfaceWatch::State {
    std::string compositor_socket;
    int listener = -1;
    int wake[2] = {-1, -1};
    mutable std::mutex mutex;
    std::list<Connection> connections;
    std::thread thread;

    void run();
    void accept_client();
    void close_connection(std::list<Connection>::iterator connection);
};

void LayerSurfaceWatch::State::accept_client() {
    const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    getsockopt(client, SOL_SOCKET, SO_PEERCRED, &credentials, &length);
    const int compositor = connect_to(compositor_socket);
    if (compositor < 0) {
        close(client);
        return;
    }
    const std::lock_guard lock(mutex);
    connections.push_back({client, compositor, credentials.pid});
}

void LayerSurfaceWatch::State::close_connection(std::list<Connection>::iterator connection) {
    close(connection->client);
    close(connection->compositor);
    connections.erase(connection);
}

void LayerSurfaceWatch::State::run() {
    for (;;) {
        std::vector<pollfd> watched{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
        for (const Connection& connection : connections) {
            watched.push_back({connection.client, POLLIN, 0});
            watched.push_back({connection.compositor, POLLIN, 0});
        }
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[0].revents) return;
        if (watched[1].revents & POLLIN) accept_client();
        std::size_t index = 2;
        for (auto connection = connections.begin();
             connection != connections.end() && index < watched.size(); index += 2) {
            const short from_client = watched[index].revents;
            const short from_compositor = watched[index + 1].revents;
            bool open = true;
            const std::lock_guard lock(mutex);
            try {
                if (from_client) {
                    open =
                        pass_on(connection->client, connection->compositor, connection->requests);
                    read_messages(connection->requests,
                                  [&](auto... message) { connection->on_request(message...); });
                }
                if (open && from_compositor) {
                    open = pass_on(connection->compositor, connection->client, connection->events);
                    read_messages(connection->events,
                                  [&](auto... message) { connection->on_event(message...); });
                }
            } catch (const std::exception&) {
                open = false;  // a stream it cannot read: the client is cut off rather than misread
            }
            if (open) {
                ++connection;
            } else {
                const auto gone = connection++;
                close_connection(gone);
            }
        }
    }
}

LayerSurfaceWatch::LayerSurfaceWatch(const std::string& compositor_socket,
                                     const std::string& folder)
    : socket_path_(folder + "/wayland-watched"), state_(std::make_unique<State>()) {
    state_->compositor_socket = compositor_socket;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket_path_.size() >= sizeof address.sun_path) {
        throw std::runtime_error("the watch's socket path is too long: " + socket_path_);
    }
    std::strncpy(address.sun_path, socket_path_.c_str(), sizeof address.sun_path - 1);
    state_->listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (state_->listener < 0 ||
        bind(state_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(state_->listener, 16) != 0 || pipe2(state_->wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("the watch cannot listen at " + socket_path_ + ": " +
                                 std::strerror(errno));
    }
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

LayerSurfaceWatch::~LayerSurfaceWatch() {
    const char stop = 0;
    if (write(state_->wake[1], &stop, 1) != 1) std::terminate();
    state_->thread.join();
    while (!state_->connections.empty()) state_->close_connection(state_->connections.begin());
    close(state_->listener);
    close(state_->wake[0]);
    close(state_->wake[1]);
    unlink(socket_path_.c_str());
}

std::vector<CommittedLayerSurface> LayerSurfaceWatch::committed() const {
    std::vector<CommittedLayerSurface> all;
    const std::lock_guard lock(state_->mutex);
    for (const Connection& connection : state_->connections) {
        for (const auto& [id, surface] : connection.layer_surfaces) {
            if (!surface.committed) continue;
            // Without an output named the compositor chooses; the test's has one, at 0, 0.
            const auto output = connection.outputs.find(surface.output);
            const ruler::Point origin =
                output == connection.outputs.end() ? ruler::Point{} : output->second;
            const ruler::Point at{origin.x + surface.committed->margin.x,
                                  origin.y + surface.committed->margin.y};
            all.push_back({connection.pid, surface.name_space,
                           ruler::Rect::at(at, surface.committed->size), surface.committed->layer});
        }
    }
    return all;
}

std::vector<pid_t> LayerSurfaceWatch::clients() const {
    std::vector<pid_t> pids;
    const std::lock_guard lock(state_->mutex);
    for (const Connection& connection : state_->connections) pids.push_back(connection.pid);
    return pids;
}

}  // namespace sway_driver
