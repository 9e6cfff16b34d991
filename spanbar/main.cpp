#include <cstdio>
#include <exception>

#include "ruler/application.h"
#include "spanbar/form1.h"

int main(int argc, char** argv) {
    try {
        ruler::TApplication Application(ruler::make_backend(argc, argv));
        Application.Initialize();
        Application.CreateForm<spanbar::TForm1>();
        return Application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Spanbar: %s\n", error.what());
        return 1;
    }
}
