// The Windows programs run by Wine on a private X server and driven with
// synthetic input like the X11 programs. The window probe, run under the same
// Wine, reads what only Windows knows: where a ruler is, whether it is
// topmost, the system colours, the window's styles and its owner.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/window/ruler_on_x_server.h"

namespace ruler::window_tests {

// Tall enough for the vertical ruler to grow in place.
inline constexpr Size wine_screen{1280, 1024};

struct WineSetup {
    std::string name;
    bool window_manager;
    std::string loader;                // wine64, or wine for 32-bit programs
    std::string programs;              // the folder holding Spanbar.exe and Dropbar.exe
    std::string prefix = WINE_PREFIX;  // the Wine prefix it runs in
};

class WineRuler : public RulerOnXServer {
public:
    // Throws when the server, Wine or the ruler's window does not come up.
    WineRuler(const WineSetup& setup, const Launch& launch);
    ~WineRuler() override { end_session(); }

    Rect bounds() const override { return bounds_of(program_).value_or(Rect{}); }
    std::optional<OtherRuler> other_ruler(const Program& program) const override;
    SystemColors colors() const override { return colors_; }
    std::map<std::string, bool> kept_on_top() const override;
    void request_close(const std::string& how) override;
    // Ends every program of the Wine prefix, the ruler's sibling too.
    void end_session() override;
    // Also says where Windows and X put a ruler whose face does not show.
    ::testing::AssertionResult shows(const TForm& mirror) const override;

    // The probe's standard output; nullopt when it failed.
    std::optional<std::string> probe(const std::vector<std::string>& arguments) const;
    // "key value" lines of `window_probe window PROGRAM`; empty while there is
    // not exactly one such ruler.
    std::map<std::string, std::string> facts(const std::string& program) const;
    std::map<std::string, std::string> facts() const { return facts(program_); }
    // The ruler's own X window, found anew: a stay-on-top switch replaces it.
    std::optional<Window> x_window() const;

private:
    std::optional<Rect> bounds_of(const std::string& program) const;

    std::string prefix_;
    std::string program_;
    SystemColors colors_;
};

class WineDriver : public Driver {
public:
    explicit WineDriver(WineSetup setup) : setup_(std::move(setup)) {}

    std::string name() const override { return setup_.name; }
    std::unique_ptr<RulerUnderTest> start(const Launch& launch) const override {
        return start_wine(launch);
    }
    // The same, with what only Windows shows.
    std::unique_ptr<WineRuler> start_wine(const Launch& launch) const {
        return std::make_unique<WineRuler>(setup_, launch);
    }
    std::string executable(const Program& program) const override;
    std::vector<std::string> close_requests() const override;
    std::map<Ability, std::string> cannot() const override;
    bool window_manager() const { return setup_.window_manager; }
    const WineSetup& setup() const { return setup_; }

private:
    WineSetup setup_;
};

inline void PrintTo(const WineDriver& driver, std::ostream* out) { *out << driver.name(); }

// The 64-bit programs of the Windows build and, where the test program has
// them, the 32-bit programs unpacked from the release zip, each with openbox
// and without a window manager.
const std::vector<const WineDriver*>& wine_drivers();
inline std::string driver_name(const ::testing::TestParamInfo<const WineDriver*>& param_info) {
    return param_info.param->name();
}

}  // namespace ruler::window_tests
