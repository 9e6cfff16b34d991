// The entry both programs share: start-up in the platform's order, and a fatal
// error reported in one line with a non-zero exit code.
#pragma once

#include <cstdio>
#include <exception>

#include "ruler/form/application.h"

namespace ruler {

template <class Form>
int program_main(const char* program, int argc, char** argv) {
    try {
        TApplication Application(make_backend(program, argc, argv));
        Application.Initialize();
        Application.CreateForm<Form>();
        return Application.Run();
    } catch (const std::exception& error) {
        // Put, not printed: a formatting printf would swell a Windows program.
        for (const char* part : {program, ": ", error.what(), "\n"}) std::fputs(part, stderr);
        return 1;
    }
}

}  // namespace ruler
