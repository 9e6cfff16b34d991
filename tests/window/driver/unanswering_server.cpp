#include "tests/window/driver/unanswering_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace window_driver {
namespace {

// Appended, not added: GCC 12 warns of a literal + std::to_string.
std::string numbered(std::string prefix, int number) { return prefix += std::to_string(number); }

std::filesystem::path x_socket(int number) { return numbered("/tmp/.X11-unix/X", number); }

// Claimed as Xvfb claims one, so that no server of another test takes it.
std::filesystem::path claim_display_number(int& number) {
    for (number = 700; number < 1000; ++number) {
        const std::filesystem::path lock = numbered("/tmp/.X", number) + "-lock";
        if (std::filesystem::exists(x_socket(number))) continue;
        const int claim = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (claim < 0) continue;
        close(claim);
        return lock;
    }
    throw std::runtime_error("no free X display number for a fake server");
}

int listen_at(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) {
        throw std::runtime_error("socket path too long: " + path.string());
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
        throw std::runtime_error("cannot listen at " + path.string() + ": " + std::strerror(errno));
    }
    return fd;
}

void put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((value >> shift) & 0xff);
}

// The start of an answer whose length says much more follows.
std::vector<std::uint8_t> long_message_header(Protocol protocol) {
    std::vector<std::uint8_t> bytes;
    if (protocol == Protocol::x11) {
        // A successful connection set-up, protocol 11.0, 0xffff words to come.
        bytes = {1, 0, 11, 0, 0, 0, 0xff, 0xff};
    } else {
        // An event of wl_display (object 1) of 65532 bytes.
        put32(bytes, 1);
        put32(bytes, 0xfffcu << 16);
    }
    return bytes;
}

// A failed connection set-up: its reason's length, protocol 11.0, the
// reason in words that follow.
std::vector<std::uint8_t> refusal() {
    const std::string reason = refusal_reason;
    const std::size_t words = (reason.size() + 3) / 4;
    std::vector<std::uint8_t> bytes = {0, static_cast<std::uint8_t>(reason.size()), 11, 0, 0,
                                       0, static_cast<std::uint8_t>(words),         0};
    bytes.insert(bytes.end(), reason.begin(), reason.end());
    bytes.resize(8 + 4 * words, 0);
    return bytes;
}

void put16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(value & 0xff);
    bytes.push_back(value >> 8);
}

// Pushed one by one: GCC 12 sees a bound overrun in inserting a short list.
void put8s(std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> values) {
    for (const std::uint8_t value : values) bytes.push_back(value);
}

// A successful X connection set-up: no vendor, one pixmap format, one screen
// of 1280 x 1024 with one 24-bit true-colour visual.
std::vector<std::uint8_t> x_set_up() {
    std::vector<std::uint8_t> rest;
    for (const std::uint32_t value : {0u, 0x200000u, 0x1fffffu, 0u}) put32(rest, value);
    put16(rest, 0);       // vendor's length
    put16(rest, 0xffff);  // longest request
    put8s(rest, {1, 1, 0, 0, 32, 32, 8, 255, 0, 0, 0, 0});
    put8s(rest, {24, 32, 32, 0, 0, 0, 0, 0});
    for (const std::uint32_t value : {0x100u, 0x20u, 0xffffffu, 0u, 0u}) put32(rest, value);
    for (const std::uint16_t value : {1280, 1024, 338, 270, 1, 1}) put16(rest, value);
    put32(rest, 0x21);           // the root visual
    put8s(rest, {0, 0, 24, 1});  // no backing store, depth 24, one depth
    put8s(rest, {24, 0, 1, 0, 0, 0, 0, 0});
    put32(rest, 0x21);
    put8s(rest, {4, 8, 0, 1});  // true colour, 8 bits, 256 entries
    for (const std::uint32_t value : {0xff0000u, 0xff00u, 0xffu, 0u}) put32(rest, value);
    std::vector<std::uint8_t> bytes;
    put8s(bytes, {1, 0, 11, 0, 0, 0});
    put16(bytes, static_cast<std::uint16_t>(rest.size() / 4));
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// The done event of the client's first wl_display.sync: its callback is the
// client's second object, after the registry.
std::vector<std::uint8_t> first_sync_done() {
    std::vector<std::uint8_t> bytes;
    put32(bytes, 3);
    put32(bytes, 12u << 16);
    put32(bytes, 0);
    return bytes;
}

}  // namespace

UnansweringServer::UnansweringServer(Protocol protocol, Unanswering how,
                                     const std::filesystem::path& folder)
    : protocol_(protocol), how_(how) {
    if (protocol == Protocol::x11) {
        int number = 0;
        lock_ = claim_display_number(number);
        socket_ = x_socket(number);
        name_ = numbered(":", number);
    } else {
        socket_ = folder / "wayland-unanswering";
        name_ = socket_.string();
    }
    listening_ = listen_at(socket_);
    if (pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    server_ = std::thread([this] { serve(); });
}

UnansweringServer::~UnansweringServer() {
    close(stop_[1]);
    server_.join();
    close(stop_[0]);
    for (const int connection : kept_) close(connection);
    close(listening_);
    std::error_code ignored;
    std::filesystem::remove(socket_, ignored);
    if (!lock_.empty()) std::filesystem::remove(lock_, ignored);
}

void UnansweringServer::serve() {
    for (;;) {
        std::array<pollfd, 2> sources{{{listening_, POLLIN, 0}, {stop_[0], POLLIN, 0}}};
        if (poll(sources.data(), sources.size(), -1) < 0 && errno != EINTR) return;
        if (sources[1].revents) return;
        if (!(sources[0].revents & POLLIN)) continue;
        const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        greet(connection);
        kept_.push_back(connection);
        ++taken_;
    }
}

void UnansweringServer::greet(int connection) const {
    if (how_ != Unanswering::garbage) {
        // An answer, as a real server's, after the client's first request.
        pollfd request{connection, POLLIN, 0};
        std::array<char, 4096> taken{};
        if (poll(&request, 1, 2000) > 0) recv(connection, taken.data(), taken.size(), MSG_DONTWAIT);
    }
    std::vector<std::uint8_t> said;
    if (how_ == Unanswering::garbage) {
        for (int i = 0; i < 4096; ++i) said.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    } else if (how_ == Unanswering::long_message) {
        said = long_message_header(protocol_);
    } else if (how_ == Unanswering::refusal) {
        said = refusal();
    } else if (how_ == Unanswering::silent_after_first_answer) {
        said = protocol_ == Protocol::x11 ? x_set_up() : first_sync_done();
    }
    // What the ruler does not read is its own business.
    if (!said.empty()) send(connection, said.data(), said.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

}  // namespace window_driver
