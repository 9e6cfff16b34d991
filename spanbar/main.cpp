/*
 * Starts the shared program main with this ruler's form and returns its exit code.
 */
#include "ruler/program_main.h"
#include "spanbar/form1.h"

int main(int argc, char** argv) {
    return ruler::program_main<spanbar::TForm1>("Spanbar", argc, argv);
}
