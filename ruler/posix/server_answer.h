// How long a ruler waits for a display server's first answers: a server that
// stays silent longer (a hung one, a stalled forwarded display) is given up,
// one that answers slowly is waited for.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ruler::posix {

inline constexpr std::chrono::seconds server_answer_bound{5};

// What a line says of a server that stayed silent.
std::string silent_for_the_bound();

// Runs `call` on a thread of its own, for a library call that takes no
// timeout; nothing when it did not return within the bound. One still
// waiting then is left to the end of the process, which the caller makes soon.
template <class Result>
std::optional<Result> returned_within_bound(std::function<Result()> call) {
    struct Outcome {
        std::mutex lock;
        std::condition_variable changed;
        std::optional<Result> result;
    };
    // Shared with a thread that may outlive this call.
    auto outcome = std::make_shared<Outcome>();
    std::thread caller([outcome, call = std::move(call)] {
        Result result = call();
        const std::lock_guard hold(outcome->lock);
        outcome->result = result;
        outcome->changed.notify_all();
    });
    std::unique_lock hold(outcome->lock);
    if (!outcome->changed.wait_for(hold, server_answer_bound,
                                   [&] { return outcome->result.has_value(); })) {
        caller.detach();
        return std::nullopt;
    }
    hold.unlock();
    caller.join();
    return outcome->result;
}

}  // namespace ruler::posix
