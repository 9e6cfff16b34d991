// What a program sends the X server and hears from it, and when: the RECORD
// extension's copy of every request, reply, event and error on the program's
// connection, and each drawing on the screen as DAMAGE reports it, each
// stamped as it reaches us, from the program's start until its connection has
// been quiet for half a second. For finding where a start
// goes, not a figure to compare: the copies reach us a little after the server
// took them.
//
//   ruler_x_request_log PROGRAM [ARGUMENT...]
//
// The program runs on a private Xvfb of 1280 x 1024 without a window manager,
// as in the screen benchmark.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/record.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "tests/window/driver/child_process.h"
#include "tests/window/driver/x_server.h"

namespace bench {
namespace {

using std::chrono::milliseconds;

// Indexed by the first byte of what the server sends, so the order must follow the X protocol's
// numbers: 0 is an error, 1 a reply, 2 KeyPress, and so on to 35, GenericEvent.
constexpr const char* event_names[] = {
    "error",          "reply",          "KeyPress",         "KeyRelease",
    "ButtonPress",    "ButtonRelease",  "MotionNotify",     "EnterNotify",
    "LeaveNotify",    "FocusIn",        "FocusOut",         "KeymapNotify",
    "Expose",         "GraphicsExpose", "NoExpose",         "VisibilityNotify",
    "CreateNotify",   "DestroyNotify",  "UnmapNotify",      "MapNotify",
    "MapRequest",     "ReparentNotify", "ConfigureNotify",  "ConfigureRequest",
    "GravityNotify",  "ResizeRequest",  "CirculateNotify",  "CirculateRequest",
    "PropertyNotify", "SelectionClear", "SelectionRequest", "SelectionNotify",
    "ColormapNotify", "ClientMessage",  "MappingNotify",    "GenericEvent"};

// Turns recorded messages and damage events into printed lines, timed from started_. It also keeps
// last_, the time of the latest message heard, by which run decides when to stop.
class RequestLog {
public:
    explicit RequestLog(Display* display) : display_(display) {
        int count = 0;
        char** names = XListExtensions(display, &count);
        for (int i = 0; i < count; ++i) {
            int major = 0, event = 0, error = 0;
            // The server assigns extensions their major opcodes as it runs, so they are asked for
            // rather than fixed. The map copies the names, which lets the list be freed below.
            if (XQueryExtension(display, names[i], &major, &event, &error)) {
                extensions_[major] = names[i];
            }
        }
        XFreeExtensionList(names);
    }

    void started(Clock::time_point at) { started_ = at; }

    void heard(const XRecordInterceptData& data) {
        // Read before the text is built, so that formatting does not enter the stamp.
        const double at =
            std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
        // RECORD counts data in units of four bytes: a data_len of 5 is 20 bytes.
        const unsigned bytes = data.data_len * 4;
        std::string what;
        if (data.category == XRecordFromClient && bytes > 0) {
            what = "request " + request_name(data.data[0], data.data[1]) + ", " +
                   std::to_string(bytes) + " bytes";
            // The name an atom is asked for: a round trip of its own unless batched.
            if (data.data[0] == X_InternAtom && bytes >= 8) {
                // An InternAtom request holds the name's length in bytes 4 and 5, read here low
                // byte first, and the name from byte 8. WM_PROTOCOLS has 12 letters, so its
                // request takes 20 bytes. The check for 8 bytes keeps bytes - 8 from wrapping, and
                // the minimum keeps the read inside the copy.
                const unsigned length = data.data[4] | data.data[5] << 8;
                what += ": " + std::string(reinterpret_cast<const char*>(data.data) + 8,
                                           std::min(length, bytes - 8));
            }
        } else if (data.category == XRecordFromServer && bytes > 0) {
            // The top bit marks an event sent by another client with SendEvent. Masked off, 0xa1
            // becomes 33, ClientMessage.
            const unsigned type = data.data[0] & 0x7f;
            what =
                type < std::size(event_names) ? event_names[type] : "event " + std::to_string(type);
            if (type == 1) what += ", " + std::to_string(32 + bytes) + " bytes";
        } else if (data.category == XRecordClientStarted) {
            what = "connected";
        } else if (data.category == XRecordClientDied) {
            what = "disconnected";
        } else {
            // Other categories, such as the start of the data, print nothing and leave last_
            // alone.
            return;
        }
        last_ = Clock::now();
        std::printf("%9.3f ms  %s\n", at, what.c_str());
    }

    void drawn(const XDamageNotifyEvent& damage) {
        const double at =
            std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
        std::printf("%9.3f ms  drawn: %d x %d at %d, %d\n", at, damage.area.width,
                    damage.area.height, damage.area.x, damage.area.y);
    }

    Clock::time_point last() const { return last_; }

private:
    // Opcodes from 128 belong to extensions and are shown by name and minor number, or as "130 4"
    // if 130 is not in the map. Core requests have no minor opcode, as their second byte is data,
    // so it is left out.
    std::string request_name(unsigned major, unsigned minor) {
        if (major >= 128) {
            const auto found = extensions_.find(static_cast<int>(major));
            return (found == extensions_.end() ? std::to_string(major) : found->second) + " " +
                   std::to_string(minor);
        }
        char name[64];
        // The fourth argument is the fallback: a core request without an entry in Xlib's error
        // database is shown by its number.
        XGetErrorDatabaseText(display_, "XRequest", std::to_string(major).c_str(),
                              std::to_string(major).c_str(), name, sizeof name);
        return name;
    }

    Display* display_;
    std::map<int, std::string> extensions_;
    Clock::time_point started_ = Clock::now();
    // Until the first message is heard, the half second of quiet counts from the making of the
    // log, not from started().
    Clock::time_point last_ = Clock::now();
};

void intercepted(XPointer log, XRecordInterceptData* data) {
    reinterpret_cast<RequestLog*>(log)->heard(*data);
    // The library hands over each piece of data, so it must be freed here, once heard has finished
    // reading it.
    XRecordFreeData(data);
}

void run(const std::vector<std::string>& argv) {
    window_driver::XServer server(window_driver::XServerOptions{{1280, 1024}});
    // RECORD needs two connections: while the context is enabled, data is taken up by the stream
    // of copies, and control remains free for other requests.
    Display* control = XOpenDisplay(server.display().c_str());
    Display* data = XOpenDisplay(server.display().c_str());
    if (!control || !data) throw std::runtime_error("cannot open " + server.display());
    int major = 0, minor = 0;
    if (!XRecordQueryVersion(control, &major, &minor)) {
        throw std::runtime_error("the X server has no RECORD extension");
    }
    XRecordRange* range = XRecordAllocRange();
    range->core_requests = {1, 127};
    range->ext_requests = {{128, 255}, {0, 255}};
    range->core_replies = {1, 127};
    range->ext_replies = {{128, 255}, {0, 255}};
    // Starts at 2 because 0 and 1 are errors and replies, which have ranges of their own.
    range->delivered_events = {2, 127};
    range->errors = {0, 255};
    range->client_started = True;
    range->client_died = True;
    // Covers clients that connect after the context is made. control and data are already open and
    // so stay out, and the program must start later than this.
    XRecordClientSpec clients = XRecordFutureClients;
    const XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XFree(range);
    // The server keeps no order between two connections, so the context must be known to exist
    // before data names it.
    XSync(control, False);

    RequestLog log(control);
    // Returns at once; intercepted runs later, from within XRecordProcessReplies.
    if (!XRecordEnableContextAsync(data, context, intercepted, reinterpret_cast<XPointer>(&log))) {
        throw std::runtime_error("cannot enable the record");
    }
    Display* drawings = XOpenDisplay(server.display().c_str());
    int damage_event = 0, damage_error = 0;
    if (!drawings || !XDamageQueryExtension(drawings, &damage_event, &damage_error)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Raw rectangles give an event for each drawing, without the damage having to be subtracted to
    // keep them coming. On the root window this takes in the windows below it.
    XDamageCreate(drawings, DefaultRootWindow(drawings), XDamageReportRawRectangles);
    // Makes sure the server is watching before the program can draw.
    XSync(drawings, False);

    window_driver::LaunchOptions launch;
    launch.argv = argv;
    launch.environment = {{"DISPLAY", server.display()}, {"WAYLAND_DISPLAY", std::nullopt}};
    // Taken before the launch, so the creation of the process counts towards every time printed.
    log.started(Clock::now());
    window_driver::ChildProcess program(launch);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // A last message at 180 ms ends the loop at about 680 ms; a program that never falls quiet is
    // cut off after five seconds.
    while (Clock::now() < deadline && Clock::now() - log.last() < milliseconds(500)) {
        pollfd readable[] = {{ConnectionNumber(data), POLLIN, 0},
                             {ConnectionNumber(drawings), POLLIN, 0}};
        // The result is not needed, as both connections are checked either way. The wait of 1 ms
        // also bounds the delay of events Xlib has already read, which no longer show on the
        // socket.
        poll(readable, 2, 1);
        XRecordProcessReplies(data);
        while (XPending(drawings)) {
            XEvent event;
            XNextEvent(drawings, &event);
            // Extension events are numbered from a base that the server chose, returned by the
            // query above.
            if (event.type == damage_event + XDamageNotify) {
                log.drawn(reinterpret_cast<const XDamageNotifyEvent&>(event));
            }
        }
    }
    program.send_signal(SIGTERM);
    program.wait_for_exit(milliseconds(2000));
    // Sent on control, as data is still given over to the record.
    XRecordDisableContext(control, context);
    XRecordFreeContext(control, context);
    XCloseDisplay(control);
    XCloseDisplay(drawings);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ruler_x_request_log PROGRAM [ARGUMENT...]\n");
        return 1;
    }
    try {
        // The two pointers are a range: with "PROGRAM -x" argc is 3, and the vector holds PROGRAM
        // and -x.
        bench::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ruler_x_request_log: %s\n", error.what());
        return 1;
    }
}
