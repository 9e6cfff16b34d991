// Where the X11 programs look for the sibling the core names.
#include <gtest/gtest.h>

#include "ruler/x11/sibling_launcher.h"

namespace {

// Each row expects the folder of the running executable joined with the last part of the asked
// name, less any .exe ending, so "../bin/Dropbar.exe" asked by /opt/rulers/Spanbar gives
// /opt/rulers/Dropbar: the asked folders are dropped, not followed.
TEST(SiblingPath, TheWindowsNameWithoutExeBesideTheOwnExecutable) {
    struct Case {
        const char* own;
        const char* asked;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/rulers/Spanbar", "Dropbar.exe", "/opt/rulers/Dropbar"},
        {"/opt/rulers/Dropbar", "Spanbar.exe", "/opt/rulers/Spanbar"},
        {"/home/me/build/Spanbar", "Dropbar", "/home/me/build/Dropbar"},
        {"/Spanbar", "Dropbar.exe", "/Dropbar"},
        {"/opt/rulers/Spanbar", "../bin/Dropbar.exe", "/opt/rulers/Dropbar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler::x11::sibling_path(c.own, c.asked), c.expected) << c.own << " " << c.asked;
    }
}

}  // namespace
