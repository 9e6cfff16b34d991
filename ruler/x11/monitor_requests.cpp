/*
 * Asks RandR for the monitors in stages that leave the caller free between them, and Xinerama for
 * its heads in plain blocking round trips. The RandrMonitors constructor asks whether the
 * extension is there, ask() waits for that and requests version and monitors together, and take()
 * waits for both and reads them. Without ask() before it, take() lists nothing. An empty list
 * stands for a missing extension, a refusal and a malformed reply alike.
 */
#include "ruler/x11/monitor_requests.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "ruler/x11/monitor_replies.h"
#include "ruler/x11/wire_data.h"
#include "ruler/x11/x_errors.h"

// After the standard library, whose names Xlibint.h's min and max macros break.
#include <X11/Xlibint.h>
#include <X11/extensions/panoramiXproto.h>
#include <X11/extensions/randr.h>
#include <X11/extensions/randrproto.h>

// Xlib's request macros name the display `dpy`.
namespace ruler::x11 {
namespace {

// wire_at reads these structs straight from reply bytes, so their sizes must match the protocol's.
static_assert(sizeof(xQueryExtensionReply) == sz_xQueryExtensionReply);
static_assert(sizeof(xRRQueryVersionReply) == sz_xRRQueryVersionReply);
static_assert(sizeof(xRRGetMonitorsReply) == sz_xRRGetMonitorsReply);

void request_extension(Display* dpy, const char* name) {
    LockDisplay(dpy);
    xQueryExtensionReq* req = nullptr;
    const std::size_t length = std::strlen(name);
    // The name follows, padded to whole words.
    GetReqExtra(QueryExtension, (length + 3) & ~std::size_t{3}, req);
    // The length without padding: RANDR takes eight bytes in the request but counts as five here.
    req->nbytes = static_cast<CARD16>(length);
    std::memcpy(req + 1, name, length);
    UnlockDisplay(dpy);
    SyncHandle();
}

void request_version(Display* dpy, int opcode) {
    LockDisplay(dpy);
    xRRQueryVersionReq* req = nullptr;
    GetReq(RRQueryVersion, req);
    // GetReq has put the RandR request's own number here, where the server expects the extension's
    // major opcode, which it assigns itself and is known only from QueryExtension. The request's
    // number goes in the next field.
    req->reqType = static_cast<CARD8>(opcode);
    req->randrReqType = X_RRQueryVersion;
    req->majorVersion = RANDR_MAJOR;
    req->minorVersion = RANDR_MINOR;
    UnlockDisplay(dpy);
    SyncHandle();
}

void request_monitors(Display* dpy, int opcode) {
    LockDisplay(dpy);
    xRRGetMonitorsReq* req = nullptr;
    GetReq(RRGetMonitors, req);
    req->reqType = static_cast<CARD8>(opcode);
    req->randrReqType = X_RRGetMonitors;
    req->window = DefaultRootWindow(dpy);
    // Only monitors in use, not those defined but inactive.
    req->get_active = xTrue;
    UnlockDisplay(dpy);
    SyncHandle();
}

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
        // Still taken off the connection, or the next reply would be read from the middle of this
        // one.
        _XEatDataWords(dpy, words);
        return {};
    }
    std::vector<std::byte> data(std::size_t{words} * 4);
    _XRead(dpy, reinterpret_cast<char*>(data.data()), static_cast<long>(data.size()));
    return data;
}

bool xinerama_active(Display* dpy, int opcode) {
    xXineramaIsActiveReply rep;
    LockDisplay(dpy);
    xXineramaIsActiveReq* req = nullptr;
    GetReq(XineramaIsActive, req);
    req->reqType = static_cast<CARD8>(opcode);
    req->panoramiXReqType = X_XineramaIsActive;
    // `rep` is filled only when _XReply succeeds, so its state is looked at second. The final
    // xTrue drops any data beyond the fixed part.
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
    req->reqType = static_cast<CARD8>(opcode);
    req->panoramiXReqType = X_XineramaQueryScreens;
    std::vector<Rect> heads;
    // xFalse leaves the list of heads on the connection; reply_data must take it before the
    // display is unlocked.
    if (_XReply(dpy, reinterpret_cast<xReply*>(&rep), 0, xFalse)) {
        heads = heads_in_reply(reply_data(dpy, rep.length), rep.number);
    }
    UnlockDisplay(dpy);
    SyncHandle();
    return heads;
}

}  // namespace

RandrMonitors::RandrMonitors(Display* display)
    : display_(display), extension_(display, [&] { request_extension(display, RANDR_NAME); }) {}

void RandrMonitors::ask() {
    const auto extension = wire_at<xQueryExtensionReply>(extension_.wait());
    // version_ and monitors_ then stay unset, which take() reads as no monitors.
    if (!extension || !extension->present) return;
    const int opcode = extension->major_opcode;
    // A server older than RandR 1.5 refuses the monitors: its version says so.
    XErrorTrap refusal(display_);
    // Both requests are made before either answer is waited for, so the version costs no round
    // trip of its own.
    version_.emplace(display_, [&] { request_version(display_, opcode); });
    monitors_.emplace(display_, [&] { request_monitors(display_, opcode); });
}

std::vector<Monitor> RandrMonitors::take() {
    // ask() sets version_ just before monitors_, so this one check covers both.
    if (!monitors_) return {};
    const auto version = wire_at<xRRQueryVersionReply>(version_->wait());
    const auto reply = monitors_->wait();
    const auto monitors = wire_at<xRRGetMonitorsReply>(reply);
    if (!version || !monitors) return {};
    // 1.4 is turned away; 1.5 and 2.0 pass.
    if (version->majorVersion < 1 || (version->majorVersion == 1 && version->minorVersion < 5)) {
        return {};
    }
    // The fixed part of the reply is cut off first, since monitors_in_reply expects to start at
    // the first monitor.
    return monitors_in_reply(reply.subspan(sizeof *monitors), monitors->nmonitors);
}

std::vector<Rect> xinerama_heads(Display* display) {
    const auto opcode = major_opcode(display, PANORAMIX_PROTOCOL_NAME);
    // Being present is not enough: a server can offer the extension while Xinerama is switched
    // off.
    if (!opcode || !xinerama_active(display, *opcode)) return {};
    return xinerama_screens(display, *opcode);
}

}  // namespace ruler::x11
