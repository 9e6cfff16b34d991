// Build-host tool: writes a program's icon as an .ico file for the resource
// compiler, from the same pixels the program draws at run time.
#include <cstdio>
#include <fstream>
#include <vector>

#include "ruler/buttons/icon_file.h"
#include "tools/named_program_icon.h"

int main(int argc, char** argv) {
    const auto icon = argc == 3 ? ruler_tools::named_program_icon(argv[1]) : std::nullopt;
    if (!icon) {
        std::fprintf(stderr, "usage: write_icon spanbar|dropbar FILE.ico\n");
        return 2;
    }
    const std::vector<std::uint8_t> bytes = ruler::icon_file(*icon);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
