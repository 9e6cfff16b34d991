// The names a program derives from its own path.
#include "ruler/executable_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The folder is dropped before the cut at the first stop; otherwise "./spanbar" would give an
// empty name. "DropBar.old.exe" is cut to "DropBar" and then lowered after its first letter to
// "Dropbar". That first letter keeps its case, so "spanbar" is not capitalised.
TEST(TaskbarName, FileNameCutAtFirstStopWithLaterLettersLowered) {
    const std::pair<const char*, const char*> cases[] = {
        {"Spanbar.exe", "Spanbar"},
        {"SPANBAR.EXE", "Spanbar"},
        {"C:\\Tools\\DropBar.old.exe", "Dropbar"},
        {"/usr/local/bin/Dropbar", "Dropbar"},
        {"./spanbar", "spanbar"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ruler::taskbar_name(path), name) << path;
}

// The folder comes from the executable alone, with its separators kept as they are written. A
// folder in the requested name is discarded: "../bin/Dropbar" beside "/opt/rulers/Spanbar" becomes
// "/opt/rulers/Dropbar". An executable without a folder yields just the file name.
TEST(BesideExecutable, TheSiblingInTheRunningProgramsFolderOnly) {
    struct Case {
        const char* executable;
        const char* asked;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Rulers\\Spanbar.exe", "Dropbar.exe",
         "C:\\Program Files\\Rulers\\Dropbar.exe"},
        {"C:\\Spanbar.exe", "Dropbar.exe", "C:\\Dropbar.exe"},
        {"\\\\server\\share\\tools.v2\\Spanbar.exe", "Dropbar.exe",
         "\\\\server\\share\\tools.v2\\Dropbar.exe"},
        {"Z:/work/bin/Spanbar.exe", "Dropbar.exe", "Z:/work/bin/Dropbar.exe"},
        {"Spanbar.exe", "Dropbar.exe", "Dropbar.exe"},
        {"/opt/rulers/Dropbar", "Spanbar", "/opt/rulers/Spanbar"},
        {"/Spanbar", "Dropbar", "/Dropbar"},
        {"/opt/rulers/Spanbar", "../bin/Dropbar", "/opt/rulers/Dropbar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler::beside_executable(c.executable, c.asked), c.expected)
            << c.executable << " " << c.asked;
    }
}

// The suffix goes only from the very end and only if something is left before it, so ".exe" stays
// whole rather than becoming an empty name.
TEST(WithoutExeSuffix, OnlyATrailingExeAfterAName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Dropbar.exe", "Dropbar"},
        {"Spanbar", "Spanbar"},
        {".exe", ".exe"},
        {"Dropbar.exe.old", "Dropbar.exe.old"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(ruler::without_exe_suffix(name), expected) << name;
    }
}

}  // namespace
