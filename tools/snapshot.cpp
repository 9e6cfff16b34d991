// Writes the face of both rulers in each of their four states as PNG files
// into the folder named on the command line.
#include <exception>
#include <filesystem>
#include <iostream>

#include "dropbar/form1.h"
#include "spanbar/form1.h"
#include "tools/face_snapshot.h"
#include "tools/png_file.h"

namespace {

using ruler_tools::FaceState;

struct Shot {
    const char* name;
    FaceState state;
};

constexpr Shot shots[] = {
    {"numbered", {false, false}},
    {"numbered-long", {false, true}},
    {"pixel", {true, false}},
    {"pixel-long", {true, true}},
};

template <class Form>
void write_faces(const std::filesystem::path& folder, const std::string& program) {
    for (const Shot& shot : shots) {
        const std::filesystem::path file = folder / (program + "-" + shot.name + ".png");
        ruler_tools::write_png(ruler_tools::face_snapshot<Form>(shot.state), file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ruler_snapshot FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        write_faces<spanbar::TForm1>(folder, "spanbar");
        write_faces<dropbar::TForm1>(folder, "dropbar");
    } catch (const std::exception& error) {
        std::cerr << "ruler_snapshot: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
