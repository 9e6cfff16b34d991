// Each backend's client library is loaded only when that backend is taken: a
// ruler maps the other one's not at all, and one whose library cannot be
// loaded takes the other backend where it can, else ends with one line naming
// the library. A library is made unloadable by an empty file of its name
// found first on the library path.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sway/sway_driver.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/mapped_files.h"
#include "tests/window/driver/temporary_folder.h"
#include "tests/window/driver/wait.h"
#include "tests/window/driver/window_lookup.h"
#include "tests/window/driver/x_connection.h"
#include "tests/window/driver/x_server.h"

namespace ruler::window_tests {
namespace {

constexpr const char* xlib = "libX11.so.6";
constexpr const char* wayland_client = "libwayland-client.so.0";

class UnloadableLibrary {
public:
    explicit UnloadableLibrary(const std::string& soname) {
        std::ofstream(folder_.path() / soname).flush();
    }
    std::pair<std::string, std::optional<std::string>> library_path() const {
        return {"LD_LIBRARY_PATH", folder_.path().string()};
    }

private:
    window_driver::TemporaryFolder folder_{"unloadable"};
};

// What the ruler started with both a layer-shell compositor and an X server
// to choose from ends up on, and what it must not map there.
struct Choice {
    std::string name;
    const char* unloadable;  // nothing where empty
    bool on_wayland;
    std::vector<std::string> not_mapped;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

class BothToChooseFrom : public ::testing::TestWithParam<Choice> {};

TEST_P(BothToChooseFrom, TheRulerMapsOnlyTheLibrariesOfTheBackendItTakes) {
    const Choice& choice = GetParam();
    window_driver::XServer server;
    window_driver::XConnection x(server.display());
    const auto ruler = headless_sway().start_own({spanbar_program()});
    Environment environment = ruler->client_environment();
    environment.emplace_back("DISPLAY", server.display());
    std::optional<UnloadableLibrary> unloadable;
    if (*choice.unloadable)
        environment.push_back(unloadable.emplace(choice.unloadable).library_path());
    window_driver::ChildProcess chosen({{spanbar_program().executable}, environment, {}, {}});

    if (choice.on_wayland) {
        ASSERT_TRUE(window_driver::wait_until([&] {
            const auto shown = ruler->other_ruler(spanbar_program());
            return shown && shown->pid == chosen.pid();
        })) << chosen.error_output();
        EXPECT_FALSE(window_driver::find_window_by_pid(x, chosen.pid()).has_value());
    } else {
        ASSERT_TRUE(window_driver::wait_for_window_by_pid(x, chosen.pid()).has_value())
            << chosen.error_output();
    }
    const auto files = window_driver::resident_by_file(chosen.pid());
    EXPECT_TRUE(
        window_driver::maps_file(files, choice.on_wayland ? "libwayland-client.so" : "libX11.so"));
    for (const auto& library : choice.not_mapped) {
        EXPECT_FALSE(window_driver::maps_file(files, library)) << library;
    }
    EXPECT_EQ(chosen.error_output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    ClientLibraries, BothToChooseFrom,
    ::testing::Values(
        Choice{"EveryLibrary", "", true, {"libX11.so", "libxcb.so"}},
        Choice{"UnloadableXlib", xlib, true, {"libX11.so", "libxcb.so"}},
        Choice{"UnloadableWaylandClient", wayland_client, false, {"libwayland-client.so"}}),
    [](const ::testing::TestParamInfo<Choice>& row) { return row.param.name; });

// The backend whose library cannot be loaded is the only one offered.
struct Alone {
    std::string name;
    const char* unloadable;
    bool offer_wayland;
};

void PrintTo(const Alone& alone, std::ostream* out) { *out << alone.name; }

class OnlyBackendOffered : public ::testing::TestWithParam<Alone> {};

TEST_P(OnlyBackendOffered, EndsWithOneLineNamingTheLibraryAndExitCodeOne) {
    const Alone& alone = GetParam();
    std::optional<window_driver::XServer> server;
    std::unique_ptr<SwayRuler> sway;
    Environment environment;
    if (alone.offer_wayland) {
        sway = headless_sway().start_own({spanbar_program()});
        environment = sway->client_environment();
        environment.emplace_back("DISPLAY", std::nullopt);
    } else {
        environment = {{"WAYLAND_DISPLAY", std::nullopt}, {"DISPLAY", server.emplace().display()}};
    }
    const UnloadableLibrary unloadable(alone.unloadable);
    environment.push_back(unloadable.library_path());
    window_driver::ChildProcess ruler({{spanbar_program().executable}, environment, {}, {}});

    const auto status = ruler.wait_for_exit(window_driver::generous_timeout);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 1);
    const std::string said = ruler.error_output();
    EXPECT_NE(said.find(std::string("cannot load ") + alone.unloadable), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

INSTANTIATE_TEST_SUITE_P(ClientLibraries, OnlyBackendOffered,
                         ::testing::Values(Alone{"Xlib", xlib, false},
                                           Alone{"WaylandClient", wayland_client, true}),
                         [](const ::testing::TestParamInfo<Alone>& row) { return row.param.name; });

}  // namespace
}  // namespace ruler::window_tests
