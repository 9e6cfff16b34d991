// A socket of the test's own between Wayland clients and the compositor: it
// passes every byte and descriptor on unchanged and reads, per client, what
// each layer surface asked for and committed (layer_surface_reader.h). A layer surface cannot be
// asked where it stands; its committed margins, size and output are where the compositor puts a
// surface anchored top and left, which the output's pixels then confirm. Clients are told apart by
// their connection and process id.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ruler/pixels.h"

namespace sway_driver {

// A layer surface as its client last committed it.
struct CommittedLayerSurface {
    pid_t pid;               // the client's
    std::string name_space;  // the name it gave its surface
    ruler::Rect bounds;      // its output's position plus its margins, its size
    std::uint32_t layer;     // as zwlr_layer_shell_v1 numbers them
};

class LayerSurfaceWatch {
public:
    // Listens at a socket in `folder` and hands each client on to the
    // compositor at `compositor_socket`; throws when it cannot listen.
    LayerSurfaceWatch(const std::string& compositor_socket, const std::string& folder);
    ~LayerSurfaceWatch();
    LayerSurfaceWatch(const LayerSurfaceWatch&) = delete;
    LayerSurfaceWatch& operator=(const LayerSurfaceWatch&) = delete;

    // What a client's WAYLAND_DISPLAY names to come through the watch.
    const std::string& socket_path() const { return socket_path_; }
    // Every layer surface of a connected client committed at least once and
    // not destroyed.
    std::vector<CommittedLayerSurface> committed() const;
    // Every client connected now, by process id.
    std::vector<pid_t> clients() const;

    struct State;

private:
    std::string socket_path_;
    std::unique_ptr<State> state_;
};

// Those of `surfaces` that the client `pid` committed.
std::vector<CommittedLayerSurface> surfaces_of(const std::vector<CommittedLayerSurface>& surfaces,
                                               pid_t pid);
// The one of `surfaces` named `name_space` by a client other than `pid`; none
// while there is not exactly one.
std::optional<CommittedLayerSurface> only_other(const std::vector<CommittedLayerSurface>& surfaces,
                                                pid_t pid, const std::string& name_space);
// Asks every client of `watch` but `pid` to end: a ruler's sibling runs in a
// session of its own and would outlive it.
void end_clients_but(const LayerSurfaceWatch& watch, pid_t pid);

}  // namespace sway_driver
