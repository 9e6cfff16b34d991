// Which backend a Linux ruler runs on: natively on a Wayland compositor that
// offers the layer shell, else on the X server, which under a compositor
// without it (GNOME's) is its Xwayland.
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ruler/linux/wayland_client_calls.h"
#include "ruler/linux/xlib_calls.h"
#include "ruler/native_window.h"
#include "ruler/posix/server_answer.h"
#include "ruler/posix/signal_events.h"
#include "ruler/posix/standard_descriptors.h"
#include "ruler/wayland/wayland_backend.h"
#include "ruler/x11/x11_backend.h"

namespace {

// libwayland-client is loaded only where a compositor is named, and let go
// where the ruler goes on to X11.
std::unique_ptr<ruler::Backend> wayland_backend(std::string& why_not) {
    auto& library = ruler::client_libraries::wayland_client();
    const char* named = std::getenv("WAYLAND_DISPLAY");
    if (named && *named && !library.load(why_not)) return nullptr;
    auto backend = ruler::wayland::layer_shell_backend(why_not);
    if (!backend) library.unload();
    return backend;
}

}  // namespace

std::unique_ptr<ruler::Backend> ruler::make_backend(const char* program, int argc, char** argv) {
    posix::end_on_signals();
    // A face, its scale picture and what is sent of it take tens of KB each
    // and are replaced whole when the ruler is lengthened: in pages of their
    // own they go back to the system when freed, where in the heap the old
    // ones would stay resident beside the new.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // Before either backend opens a descriptor of its own.
    posix::fill_standard_descriptors();
    std::string why_not_wayland;
    if (auto backend = wayland_backend(why_not_wayland)) return backend;
    const std::string why_not = "no Wayland layer shell (" + why_not_wayland + ") and ";
    try {
        std::string why_not_x11;
        if (!client_libraries::xlib().load(why_not_x11)) throw std::runtime_error(why_not_x11);
        // Up to the atoms' reply: a server may also take the connection and
        // stall after it.
        const posix::AnswerDeadline first_answers(std::string(program) + ": " + why_not +
                                                  "the X server \"" + XDisplayName(nullptr) +
                                                  "\" " + posix::silent_for_the_bound());
        return std::make_unique<x11::X11Backend>(argc, argv);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(why_not + error.what());
    }
}
