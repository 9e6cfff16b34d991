// The clock every screen benchmark times with: CLOCK_MONOTONIC on Linux, the
// clock a compositor stamps its frames with too.
#pragma once

#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

}  // namespace bench
