/*
 * Hands the window class to the shared entry point and returns its result as the exit status.
 */
#include "dropbar/form1.h"
#include "ruler/program_main.h"

int main(int argc, char** argv) {
    return ruler::program_main<dropbar::TForm1>("Dropbar", argc, argv);
}
