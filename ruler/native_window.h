// The boundary between the core and a platform. A backend implements these two
// classes and only binds a window; all behaviour and every pixel stay in the core.
#pragma once

#include <memory>
#include <string>

#include "ruler/pixels.h"
#include "ruler/system_colors.h"
#include "ruler/window_client.h"

namespace ruler {

// One top-level ruler window. Created hidden; every call comes from the UI thread.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // The window's actual screen position, also after the user dragged it.
    virtual Point position() const = 0;
    // Moves without activating, restacking or resizing.
    virtual void move_to(Point top_left) = 0;
    // Keeps the left and top edges.
    virtual void resize(Size size) = 0;
    virtual void set_stay_on_top(bool on_top) = 0;
    // Shows the window normally, which activates it.
    virtual void show() = 0;
    // Asks for one paint of `area` of the client once the current command
    // returns; areas asked for until then are painted together.
    virtual void invalidate(Rect area) = 0;
    // Opens a program by its bare file name ("Dropbar.exe") without waiting.
    // Failure is ignored: the ruler stays as it is.
    virtual void open_sibling(const std::string& file_name) = 0;
    // Destroys the window and ends the message loop.
    virtual void close() = 0;
    virtual SystemColors system_colors() const = 0;
};

// The platform as a whole: screen, program file and message loop.
class Backend {
public:
    virtual ~Backend() = default;

    // The window binds itself to `client`: it reports input, activation, paint
    // and close requests to it.
    virtual std::unique_ptr<NativeWindow> create_window(WindowClient& client,
                                                        const std::string& taskbar_name) = 0;
    // Where a new window is centred: the screen, or the primary monitor of
    // several, which need not start at the desktop's origin.
    virtual Rect screen_area() const = 0;
    // Full path of the running program's executable.
    virtual std::string executable_path() const = 0;
    // Runs until the window it created is closed; returns the process exit code.
    virtual int run() = 0;
};

// Implemented by exactly one backend per build. `program` names the program
// in a fatal line.
std::unique_ptr<Backend> make_backend(const char* program, int argc, char** argv);

}  // namespace ruler
