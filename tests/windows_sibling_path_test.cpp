// Where the sibling is looked for first.
#include <gtest/gtest.h>

#include "ruler/win32/sibling_path.h"

namespace {

TEST(SiblingPath, SameFolderAsTheRunningProgram) {
    struct Case {
        const char* executable;
        const char* expected;
    };
    // The rows cover a folder with spaces, a drive's root, a share, forward slashes and a bare
    // name. Only the last component may change: the dot in `tools.v2` must not cut the path, and
    // the bare name gains no folder.
    const Case cases[] = {
        {"C:\\Program Files\\Rulers\\Spanbar.exe", "C:\\Program Files\\Rulers\\Dropbar.exe"},
        {"C:\\Spanbar.exe", "C:\\Dropbar.exe"},
        {"\\\\server\\share\\tools.v2\\Spanbar.exe", "\\\\server\\share\\tools.v2\\Dropbar.exe"},
        {"Z:/work/bin/Spanbar.exe", "Z:/work/bin/Dropbar.exe"},
        {"Spanbar.exe", "Dropbar.exe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler::win32::beside_executable(c.executable, "Dropbar.exe"), c.expected)
            << c.executable;
    }
}

}  // namespace
