// Wine programs run in a prefix named at run time: the suite's shared one, one
// set to a scaled display, or one a setup program installs into.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/window/driver/child_process.h"

namespace ruler::window_tests {

// `argv` (a loader first) in `prefix`, on `display` or on none. Wine writes no
// menu entries into the user's own desktop for a test's prefix.
window_driver::LaunchOptions in_prefix(const std::string& prefix, std::vector<std::string> argv,
                                       const std::string& display);

// Runs `argv` (after wine64: a program and its arguments) in `prefix` to its
// end, on `display` or none; its standard output, or nullopt when it did not
// end with exit code 0.
std::optional<std::string> run_in_prefix(const std::string& prefix,
                                         const std::vector<std::string>& argv,
                                         const std::string& display = {});
// Waits until every program of `prefix` has ended.
void wait_for_prefix(const std::string& prefix);

}  // namespace ruler::window_tests
