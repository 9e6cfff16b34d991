// The Windows setup program, run silently in a fresh Wine prefix as a script
// would: it puts the 32-bit programs into one folder under Program Files, a
// Start menu entry for each, and an uninstaller the system lists; the
// installed Spanbar starts from its Start menu entry and starts the installed
// Dropbar; the uninstaller, run silently, takes all of it away again.
// The tests run in that order: install, use, uninstall.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/window/window_test_support.h"
#include "tests/wine/shell_link.h"
#include "tests/wine/wine_driver.h"
#include "tests/wine/wine_prefix.h"

namespace ruler::window_tests {
namespace {

namespace fs = std::filesystem;

const fs::path drive_c = fs::path(INSTALLER_PREFIX) / "drive_c";
// A 32-bit program's Program Files on 64-bit Windows.
const std::string install_folder = "C:\\Program Files (x86)\\Rulers";
const fs::path start_menu = drive_c / "ProgramData/Microsoft/Windows/Start Menu/Programs/Rulers";
const std::string uninstall_key =
    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Rulers";
const std::string publisher_key = std::string("HKLM\\Software\\") + PUBLISHER;
// The files of the prefix before the install, for the uninstall to compare with.
const fs::path files_before_install = fs::path(INSTALLER_PREFIX).string() + ".files";

fs::path unix_path(const std::string& windows_path) {
    EXPECT_EQ(windows_path.substr(0, 3), "C:\\") << windows_path;
    std::string rest = windows_path.substr(3);
    for (char& c : rest) c = c == '\\' ? '/' : c;
    return drive_c / rest;
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::set<std::string> files_under(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().string());
    }
    return files;
}

// The machine a Windows program is built for, from its PE header.
std::uint16_t machine_of(const fs::path& program) {
    std::ifstream in(program, std::ios::binary);
    unsigned char bytes[4] = {};
    in.seekg(0x3C);
    in.read(reinterpret_cast<char*>(bytes), 4);
    const std::uint32_t pe = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    in.seekg(pe + 4);
    in.read(reinterpret_cast<char*>(bytes), 2);
    return in ? static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8) : 0;
}

// A value of a key in the registry view a 32-bit setup program writes to, as
// `reg query` shows it; nullopt when there is no such key or value.
std::optional<std::string> registry_value(const std::string& key, const std::string& name) {
    const auto shown =
        run_in_prefix(INSTALLER_PREFIX, {"reg", "query", key, "/v", name, "/reg:32"});
    if (!shown) return std::nullopt;
    std::istringstream lines(*shown);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string value_name, type;
        words >> value_name >> type;
        if (value_name != name || type != "REG_SZ") continue;
        std::string value;
        std::getline(words >> std::ws, value);
        return value;
    }
    return std::nullopt;
}

bool registry_key_exists(const std::string& key, const std::string& view) {
    return run_in_prefix(INSTALLER_PREFIX, {"reg", "query", key, view}).has_value();
}

TEST(SilentInstall, PutsProgramsStartMenuEntriesAndUninstallerInPlace) {
    {
        std::ofstream before(files_before_install);
        for (const auto& file : files_under(drive_c)) before << file << '\n';
    }
    ASSERT_TRUE(run_in_prefix(INSTALLER_PREFIX, {INSTALLER, "/S"})) << "the setup program failed";
    wait_for_prefix(INSTALLER_PREFIX);

    const fs::path folder = unix_path(install_folder);
    EXPECT_EQ(names_in(folder), (std::set<std::string>{"Dropbar.exe", "LICENSE", "README.md",
                                                       "Spanbar.exe", "Uninstall.exe"}));
    constexpr std::uint16_t i386 = 0x14C;
    for (const char* program : {"Spanbar.exe", "Dropbar.exe"}) {
        EXPECT_EQ(machine_of(folder / program), i386) << program;
    }
    EXPECT_EQ(names_in(start_menu),
              (std::set<std::string>{"Dropbar.lnk", "Spanbar.lnk", "Uninstall.lnk"}));
    for (const std::string program : {"Spanbar", "Dropbar"}) {
        const auto link = read_shell_link(start_menu / (program + ".lnk"));
        ASSERT_TRUE(link) << program << ".lnk is no shortcut to a local file";
        const std::string installed = install_folder + "\\" + program + ".exe";
        EXPECT_EQ(link->target, installed);
        EXPECT_EQ(link->icon_location, installed) << "the program's own icon";
        EXPECT_EQ(link->icon_index, 0);
    }

    const std::pair<const char*, std::string> entry[] = {
        {"DisplayName", "Rulers (Spanbar and Dropbar)"},
        {"DisplayVersion", PROJECT_VERSION},
        {"Publisher", PUBLISHER},
        {"DisplayIcon", install_folder + "\\Spanbar.exe"},
        {"UninstallString", "\"" + install_folder + "\\Uninstall.exe\""},
    };
    for (const auto& [name, value] : entry) {
        EXPECT_EQ(registry_value(uninstall_key, name), value) << name;
    }
}

TEST(InstalledRulers, SpanbarStartsFromItsStartMenuEntryAndStartsDropbarBesideIt) {
    const auto link = read_shell_link(start_menu / "Spanbar.lnk");
    ASSERT_TRUE(link);
    // The installed folder holds the programs; the shortcut's target starts Spanbar.
    const WineDriver installed(
        {"Wine64Installed", false, WINE64, unix_path(install_folder).string(), INSTALLER_PREFIX});
    const auto ruler = installed.start_wine({spanbar_program(), {}, {}, link->target});
    const auto mirror = spanbar_program().mirror();
    EXPECT_EQ(ruler->facts()["program"], link->target);
    EXPECT_TRUE(ruler->stands_centred());
    ASSERT_TRUE(ruler->shows(*mirror));

    ruler->click_button(*mirror, RulerButton::sibling);
    std::map<std::string, std::string> sibling;
    EXPECT_TRUE(window_driver::wait_until(
        [&] { return !(sibling = ruler->facts("Dropbar")).empty(); }, std::chrono::seconds(60)))
        << "no Dropbar came up";
    EXPECT_EQ(sibling["program"], install_folder + "\\Dropbar.exe");
    const auto dropbar = dropbar_program().mirror();
    EXPECT_TRUE(screen_shows(
        ruler->x(),
        [&] {
            const auto other = ruler->other_ruler(dropbar_program());
            return other ? other->bounds : Rect{};
        },
        dropbar->compose(ruler->colors())));
}

TEST(SilentUninstall, LeavesNoFileShortcutOrRegistryKeyOfOursBehind) {
    const auto uninstaller = registry_value(uninstall_key, "UninstallString");
    ASSERT_TRUE(uninstaller);
    ASSERT_GT(uninstaller->size(), 2u);
    ASSERT_TRUE(
        run_in_prefix(INSTALLER_PREFIX, {uninstaller->substr(1, uninstaller->size() - 2), "/S"}));
    wait_for_prefix(INSTALLER_PREFIX);
    // The uninstaller runs from a copy in the temporary folder, which goes at
    // the next start of the system.
    ASSERT_TRUE(run_in_prefix(INSTALLER_PREFIX, {"wineboot", "--restart"}));
    wait_for_prefix(INSTALLER_PREFIX);

    EXPECT_FALSE(fs::exists(unix_path(install_folder)));
    EXPECT_FALSE(fs::exists(start_menu));
    for (const char* view : {"/reg:32", "/reg:64"}) {
        EXPECT_FALSE(registry_key_exists(uninstall_key, view)) << view;
        EXPECT_FALSE(registry_key_exists(publisher_key, view)) << view;
    }
    std::ifstream listed(files_before_install);
    ASSERT_TRUE(listed) << "the install test left no list of the files before it";
    std::set<std::string> before;
    for (std::string file; std::getline(listed, file);) before.insert(file);
    std::set<std::string> left;
    for (const auto& file : files_under(drive_c)) {
        if (!before.count(file)) left.insert(file);
    }
    EXPECT_EQ(left, std::set<std::string>{});
}

}  // namespace
}  // namespace ruler::window_tests
