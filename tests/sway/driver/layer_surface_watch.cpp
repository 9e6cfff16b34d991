/*
 * Stands between Wayland clients and the compositor, relaying both directions and keeping a record
 * of each client's layer surfaces. One thread polls the listening socket, a wake pipe and two
 * sockets per client; what it forwards also goes to that client's `LayerSurfaceReader`. The public
 * methods run on other threads and copy results out under the mutex. Only the thread changes the
 * connection list while it runs, and it does so under the mutex, so it may walk the list without
 * it. Destruction wakes and joins the thread before closing its descriptors.
 */
#include "tests/sway/driver/layer_surface_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/sway/driver/layer_surface_reader.h"

namespace sway_driver {
namespace {

// One client's connection and what it told the compositor.
struct Connection {
    // Both sockets are plain descriptors that copying or destroying a `Connection` does not close;
    // `close_connection` does.
    int client;
    int compositor;
    pid_t pid;
    LayerSurfaceReader reader{};
};

// Passes what `from` sent on to `to`, descriptors and all, keeping the bytes
// in `passed`; false once either end is gone.
bool pass_on(int from, int to, std::string& passed) {
    // A message longer than this arrives over several calls, and the reader joins the pieces.
    char data[4096];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 28)];
    iovec vector{data, sizeof data};
    msghdr message{};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // The flag keeps received descriptors from leaking into programs the test process starts.
    const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
    // Zero is the peer's orderly end, a negative result an error; both end the connection.
    if (got <= 0) return false;
    std::vector<int> descriptors;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        // The header's length includes the header itself: with 16 bytes of it, a length of 24
        // means two descriptors.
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
        // The control buffer has to be set before `CMSG_FIRSTHDR` can find a header in it. It is
        // as large as the receiving one, so what came in fits.
        out.msg_control = out_control;
        out.msg_controllen = CMSG_SPACE(sizeof(int) * descriptors.size());
        cmsghdr* header = CMSG_FIRSTHDR(&out);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
        std::memcpy(CMSG_DATA(header), descriptors.data(), sizeof(int) * descriptors.size());
    }
    // With `MSG_NOSIGNAL` a vanished peer gives an error here instead of a SIGPIPE that would end
    // the test process.
    ssize_t sent = sendmsg(to, &out, MSG_NOSIGNAL);
    // The receiver gets duplicates of its own, so these are closed whether or not the send worked.
    for (const int descriptor : descriptors) close(descriptor);
    // The rest of a short write goes without the descriptors, which went with its start.
    while (sent > 0 && sent < got) {
        // If 1000 of 4096 bytes went out, this sends the remaining 3096 from offset 1000.
        const ssize_t more =
            send(to, data + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
        if (more <= 0) return false;
        sent += more;
    }
    if (sent != got) return false;
    passed.assign(data, static_cast<std::size_t>(got));
    return true;
}

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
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

// What the thread and the owning object share. It lives on the heap, so the thread's pointer to it
// stays good until the destructor has joined the thread.
struct LayerSurfaceWatch::State {
    std::string compositor_socket;
    int listener = -1;
    // A pipe: the thread polls the first end, and the destructor writes to the second to stop it.
    int wake[2] = {-1, -1};
    mutable std::mutex mutex;
    std::list<Connection> connections;
    std::thread thread;

    void run();
    void accept_client();
    void close_connection(std::list<Connection>::iterator connection);
};

// Pairs a new client with a compositor connection of its own. If either step fails the client is
// dropped and the others carry on.
void LayerSurfaceWatch::State::accept_client() {
    const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // The kernel supplies the process id of whoever connected. Should the call fail, the id stays
    // 0, which `end_clients_but` skips.
    getsockopt(client, SOL_SOCKET, SO_PEERCRED, &credentials, &length);
    const int compositor = connect_to(compositor_socket);
    if (compositor < 0) {
        close(client);
        return;
    }
    const std::lock_guard lock(mutex);
    connections.push_back({client, compositor, credentials.pid});
}

// The caller must hold the mutex or have joined the thread. Erasing invalidates just this one
// iterator of the list.
void LayerSurfaceWatch::State::close_connection(std::list<Connection>::iterator connection) {
    close(connection->client);
    close(connection->compositor);
    connections.erase(connection);
}

void LayerSurfaceWatch::State::run() {
    for (;;) {
        // Rebuilt each round: slots 0 and 1 are fixed, and connection k, counted from 0, has its
        // client at 2 + 2k and its compositor at 3 + 2k.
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
        // A new client goes to the end of the list and has no slot yet. With two connections there
        // are six slots, so the loop below stops at index 6, before a third, which is polled next
        // round.
        if (watched[1].revents & POLLIN) accept_client();
        std::size_t index = 2;
        for (auto connection = connections.begin();
             connection != connections.end() && index < watched.size(); index += 2) {
            const short from_client = watched[index].revents;
            const short from_compositor = watched[index + 1].revents;
            bool open = true;
            std::string passed;
            // Held over both forwarding and reading, so `committed` does not see a reader halfway
            // through a message.
            const std::lock_guard lock(mutex);
            try {
                // Any event counts, hang-ups and errors included, since the receive in `pass_on`
                // then reports the end. Requests go first, so the reader knows new objects before
                // it reads events.
                if (from_client) {
                    open = pass_on(connection->client, connection->compositor, passed);
                    if (open) connection->reader.read_requests(passed.data(), passed.size());
                }
                if (open && from_compositor) {
                    open = pass_on(connection->compositor, connection->client, passed);
                    if (open) connection->reader.read_events(passed.data(), passed.size());
                }
            } catch (const std::exception&) {
                open = false;  // a stream it cannot read: the client is cut off rather than misread
            }
            if (open) {
                ++connection;
            } else {
                // Steps on before erasing, because the erased element's iterator could no longer
                // be advanced.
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
    // The path needs room for its terminating zero; Linux has 108 bytes, so 107 characters fit.
    if (socket_path_.size() >= sizeof address.sun_path) {
        throw std::runtime_error("the watch's socket path is too long: " + socket_path_);
    }
    std::strncpy(address.sun_path, socket_path_.c_str(), sizeof address.sun_path - 1);
    state_->listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The chain stops at the first failure, which leaves that call's `errno` for the message.
    if (state_->listener < 0 ||
        bind(state_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(state_->listener, 16) != 0 || pipe2(state_->wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("the watch cannot listen at " + socket_path_ + ": " +
                                 std::strerror(errno));
    }
    // Started last, when the sockets and pipe exist. Clients that connect before the first poll
    // wait in the listening queue.
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

LayerSurfaceWatch::~LayerSurfaceWatch() {
    const char stop = 0;
    // Without this byte the thread would stay in its endless poll and the join would never return,
    // so failure ends the process.
    if (write(state_->wake[1], &stop, 1) != 1) std::terminate();
    // Once joined, nothing else uses the connections, and they can be closed without the mutex.
    state_->thread.join();
    while (!state_->connections.empty()) state_->close_connection(state_->connections.begin());
    close(state_->listener);
    close(state_->wake[0]);
    close(state_->wake[1]);
    // Closing a bound socket leaves its file behind, and a later bind to the same path would fail.
    unlink(socket_path_.c_str());
}

// The pid is added here because a reader knows only its own connection. Results are copies and may
// be out of date once the lock is released.
std::vector<CommittedLayerSurface> LayerSurfaceWatch::committed() const {
    std::vector<CommittedLayerSurface> all;
    const std::lock_guard lock(state_->mutex);
    for (const Connection& connection : state_->connections) {
        for (const auto& surface : connection.reader.committed()) {
            all.push_back({connection.pid, surface.name_space, surface.bounds, surface.layer});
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

std::vector<CommittedLayerSurface> surfaces_of(const std::vector<CommittedLayerSurface>& surfaces,
                                               pid_t pid) {
    std::vector<CommittedLayerSurface> own;
    for (const auto& surface : surfaces) {
        if (surface.pid == pid) own.push_back(surface);
    }
    return own;
}

std::optional<CommittedLayerSurface> only_other(const std::vector<CommittedLayerSurface>& surfaces,
                                                pid_t pid, const std::string& name_space) {
    std::vector<CommittedLayerSurface> found;
    for (const auto& surface : surfaces) {
        if (surface.pid != pid && surface.name_space == name_space) found.push_back(surface);
    }
    // Two matches give none, just as zero do, so a caller cannot pick one of several by chance.
    if (found.size() != 1) return std::nullopt;
    return found.front();
}

void end_clients_but(const LayerSurfaceWatch& watch, pid_t pid) {
    for (const pid_t client : watch.clients()) {
        // `clients` returned a copy, so the mutex is free again while signals go out. Ids of 0 or
        // below must be skipped, as `kill` would take them for groups of processes. Nothing here
        // waits for the clients to exit.
        if (client != pid && client > 0) kill(client, SIGTERM);
    }
}

}  // namespace sway_driver
