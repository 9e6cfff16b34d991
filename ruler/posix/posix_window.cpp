/*
 * Builds the sibling's path from the window's own executable path and passes it to start_program.
 */
#include "ruler/posix/posix_window.h"

#include "ruler/executable_path.h"
#include "ruler/posix/sibling_launcher.h"

namespace ruler::posix {

void PosixWindow::open_sibling(const std::string& file_name) {
    start_program(beside_executable(own_executable_, without_exe_suffix(file_name)));
}

}  // namespace ruler::posix
