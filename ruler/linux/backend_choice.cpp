// Which backend a Linux ruler runs on: natively on a Wayland compositor that
// offers the layer shell, else on the X server, which under a compositor
// without it (GNOME's) is its Xwayland.
#include <stdexcept>
#include <string>

#include "ruler/native_window.h"
#include "ruler/posix/signal_events.h"
#include "ruler/posix/standard_descriptors.h"
#include "ruler/wayland/wayland_backend.h"
#include "ruler/x11/x11_backend.h"

std::unique_ptr<ruler::Backend> ruler::make_backend(int argc, char** argv) {
    posix::end_on_signals();
    // Before either backend opens a descriptor of its own.
    posix::fill_standard_descriptors();
    std::string why_not_wayland;
    if (auto backend = wayland::layer_shell_backend(why_not_wayland)) return backend;
    try {
        return std::make_unique<x11::X11Backend>(argc, argv);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("no Wayland layer shell (" + why_not_wayland + ") and " +
                                 error.what());
    }
}
