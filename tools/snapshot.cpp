// Writes the face of both rulers in each of their four states as PNG files
// into the folder named on the command line.
#include <exception>
#include <filesystem>
#include <iostream>

#include "dropbar/form1.h"
#include "ruler/system_colors.h"
#include "spanbar/form1.h"
#include "tools/png_file.h"

namespace {

using ruler::LayoutState;

struct Shot {
    const char* name;
    LayoutState state;
};

// The first flag goes with the pixel scale and the second with the lengthened ruler; the name ends
// up in the file name and so must differ between entries.
constexpr Shot shots[] = {
    {"numbered", {false, false}},
    {"numbered-long", {false, true}},
    {"pixel", {true, false}},
    {"pixel-long", {true, true}},
};

template <class Form>
void write_faces(const std::filesystem::path& folder, const std::string& program) {
    // Each shot gets a newly created form, so no state carries over from the one before. The
    // fourth shot of spanbar is written as spanbar-pixel-long.png.
    for (const Shot& shot : shots) {
        const std::filesystem::path file = folder / (program + "-" + shot.name + ".png");
        Form form;
        form.FormCreate();
        form.enter_layout_state(shot.state);
        ruler_tools::write_png(form.compose(ruler::fixed_system_colors), file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ruler_snapshot FOLDER\n";
        return 2;
    }
    // The first failure ends the run with status 1 and leaves the files already written; wrong
    // usage returns 2.
    try {
        const std::filesystem::path folder = argv[1];
        // Missing parent folders are made too, and a folder that already exists is no error, so a
        // run can be repeated into the same place.
        std::filesystem::create_directories(folder);
        write_faces<spanbar::TForm1>(folder, "spanbar");
        write_faces<dropbar::TForm1>(folder, "dropbar");
    } catch (const std::exception& error) {
        std::cerr << "ruler_snapshot: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
