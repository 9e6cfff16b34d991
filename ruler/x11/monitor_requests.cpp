#include "ruler/x11/monitor_requests.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "ruler/x11/monitor_replies.h"

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>
#include <X11/extensions/panoramiXproto.h>
#include <X11/extensions/randr.h>
#include <X11/extensions/randrproto.h>

// Xlib's request macros name the display `dpy`.
namespace ruler::x11 {
namespace {

std::optional<int> major_opcode(Display* dpy, const char* extension) {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (!XQueryExtension(dpy, extension, &opcode, &first_event, &first_error)) return std::nullopt;
    return opcode;
}

// All of it, so that the next reply is read from where it starts. No desktop
// lists anything near the cap: a longer reply is the server's fault.
std::vector<std::byte> reply_data(Display* dpy, CARD32 words) {
    constexpr CARD32 most_words = 1 << 16;
    if (words > most_words) {
        _XEatDataWords(dpy, words);
        return {};
    }
    std::vector<std::byte> data(std::size_t{words} * 4);
    _XRead(dpy, reinterpret_cast<char*>(data.data()), static_cast<long>(data.size()));
    return data;
}

bool lists_monitors(Display* dpy, int opcode) {
    xRRQueryVersionReply rep;
    LockDisplay(dpy);
    xRRQueryVersionReq* req = nullptr;
    GetReq(RRQueryVersion, req);
    req->reqType = opcode;
    req->randrReqType = X_RRQueryVersion;
    req->majorVersion = RANDR_MAJOR;
    req->minorVersion = RANDR_MINOR;
    const bool answered = _XReply(dpy, reinterpret_cast<xReply*>(&rep), 0, xTrue);
    UnlockDisplay(dpy);
    SyncHandle();
    return answered && (rep.majorVersion > 1 || (rep.majorVersion == 1 && rep.minorVersion >= 5));
}

std::vector<Monitor> active_monitors(Display* dpy, int opcode) {
    xRRGetMonitorsReply rep;
    LockDisplay(dpy);
    xRRGetMonitorsReq* req = nullptr;
    GetReq(RRGetMonitors, req);
    req->reqType = opcode;
    req->randrReqType = X_RRGetMonitors;
    req->window = DefaultRootWindow(dpy);
    req->get_active = xTrue;
    std::vector<Monitor> monitors;
    if (_XReply(dpy, reinterpret_cast<xReply*>(&rep), 0, xFalse)) {
        monitors = monitors_in_reply(reply_data(dpy, rep.length), rep.nmonitors);
    }
    UnlockDisplay(dpy);
    SyncHandle();
    return monitors;
}

bool xinerama_active(Display* dpy, int opcode) {
    xXineramaIsActiveReply rep;
    LockDisplay(dpy);
    xXineramaIsActiveReq* req = nullptr;
    GetReq(XineramaIsActive, req);
    req->reqType = opcode;
    req->panoramiXReqType = X_XineramaIsActive;
    const bool active = _XReply(dpy, reinterpret_cast<xReply*>(&rep), 0, xTrue) && rep.state;
    UnlockDisplay(dpy);
    SyncHandle();
    return active;
}

std::vector<Rect> xinerama_screens(Display* dpy, int opcode) {
    xXineramaQueryScreensReply rep;
    LockDisplay(dpy);
    xXineramaQueryScreensReq* req = nullptr;
    GetReq(XineramaQueryScreens, req);
    req->reqType = opcode;
    req->panoramiXReqType = X_XineramaQueryScreens;
    std::vector<Rect> heads;
    if (_XReply(dpy, reinterpret_cast<xReply*>(&rep), 0, xFalse)) {
        heads = heads_in_reply(reply_data(dpy, rep.length), rep.number);
    }
    UnlockDisplay(dpy);
    SyncHandle();
    return heads;
}

}  // namespace

std::vector<Monitor> randr_monitors(Display* display) {
    const auto opcode = major_opcode(display, RANDR_NAME);
    if (!opcode || !lists_monitors(display, *opcode)) return {};
    return active_monitors(display, *opcode);
}

std::vector<Rect> xinerama_heads(Display* display) {
    const auto opcode = major_opcode(display, PANORAMIX_PROTOCOL_NAME);
    if (!opcode || !xinerama_active(display, *opcode)) return {};
    return xinerama_screens(display, *opcode);
}

}  // namespace ruler::x11
