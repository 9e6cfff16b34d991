// A Windows ruler started by any path in a Wine prefix named at run time: an
// installed one, or one in a prefix of its own such as one set to a scaled
// display. The 64-bit build's window probe reads what only Windows knows.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/ruler_under_test.h"

namespace ruler::wine_tests {

// A program of the Windows build named by file: its Unix path.
std::string built_program(const std::string& file_name);

// Runs `argv` (after wine64: a program and its arguments) in `prefix` to its
// end, on `display` or none; its standard output, or nullopt when it did not
// end with exit code 0.
std::optional<std::string> run_in_prefix(const std::string& prefix,
                                         const std::vector<std::string>& argv,
                                         const std::string& display = {});
// Waits until every program of `prefix` has ended.
void wait_for_prefix(const std::string& prefix);

struct PrefixLaunch {
    std::string prefix;
    std::string program;     // the taskbar name: "Spanbar" or "Dropbar"
    std::string executable;  // as wine64 takes it: a Unix or a Windows path
    bool window_manager = false;
};

class RulerInPrefix : public window_tests::RulerUnderTest {
public:
    // Throws when the server, Wine or the ruler's window does not come up.
    explicit RulerInPrefix(const PrefixLaunch& launch);
    // Ends every program of the prefix, the ruler's sibling too.
    ~RulerInPrefix() override;

    // "key value" lines of `window_probe window PROGRAM`; empty while there is
    // not exactly one such ruler.
    std::map<std::string, std::string> facts(const std::string& program) const;
    std::map<std::string, std::string> facts() const { return facts(program_); }
    // The bounds of `program`'s one ruler as Windows gives them.
    std::optional<Rect> bounds_of(const std::string& program) const;
    Rect bounds() const override { return bounds_of(program_).value_or(Rect{}); }

private:
    std::string prefix_;
    std::string program_;
};

}  // namespace ruler::wine_tests
