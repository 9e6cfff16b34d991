// Waiting for something a program under test does in its own time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace window_driver {

inline constexpr std::chrono::milliseconds generous_timeout{10000};

// Checks `condition` until it holds or `timeout` has passed; says which.
inline bool wait_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = generous_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace window_driver
