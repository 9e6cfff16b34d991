/*
 * Searches the X window tree depth first from the root, handing windows to a predicate; the pid
 * and title searches are predicates over that one walk, and the waiting variants repeat the whole
 * walk until it finds something or the timeout passes. A match counts only while the window is
 * viewable. The tree can change between the separate requests to the server, so a failed query
 * reads as no children, not viewable or an empty rectangle. That relies on the error handler
 * XConnection installs, without which Xlib would end the process.
 */
#include "tests/window/driver/window_lookup.h"

#include <functional>
#include <vector>

#include "tests/window/driver/wait.h"

namespace window_driver {
namespace {

std::vector<Window> children_of(const XConnection& x, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (XQueryTree(x.get(), window, &root, &parent, &children, &count) && children) {
        result.assign(children, children + count);
    }
    if (children) XFree(children);
    return result;
}

bool viewable(const XConnection& x, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x.get(), window, &attributes) && attributes.map_state == IsViewable;
}

// `top` itself is not tested. A child is tested before its descendants, and one that matches
// without being viewable is still searched below.
std::optional<Window> find_below(const XConnection& x, Window top,
                                 const std::function<bool(Window)>& wanted) {
    for (const Window child : children_of(x, top)) {
        // `wanted` comes first, so the extra round trip in viewable is spent on matches alone.
        if (wanted(child) && viewable(x, child)) return child;
        if (auto found = find_below(x, child, wanted)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<pid_t> window_pid(const XConnection& x, Window window) {
    const auto pid = x.list_property(window, "_NET_WM_PID");
    if (pid.empty()) return std::nullopt;
    return static_cast<pid_t>(pid[0]);
}

std::optional<Window> find_window(const XConnection& x, const std::function<bool(Window)>& wanted) {
    return find_below(x, x.root(), wanted);
}

std::vector<Window> find_windows(const XConnection& x, const std::function<bool(Window)>& wanted) {
    std::vector<Window> found;
    // Answering false for each window keeps find_below from stopping at the first match. It also
    // means find_below skips its own viewable check, so the check is made here.
    find_below(x, x.root(), [&](Window w) {
        if (wanted(w) && viewable(x, w)) found.push_back(w);
        return false;
    });
    return found;
}

std::optional<Window> find_window_by_pid(const XConnection& x, pid_t pid) {
    // A window without the property gives nullopt, which equals no pid.
    return find_window(x, [&](Window w) { return window_pid(x, w) == pid; });
}

std::optional<Window> find_window_by_title(const XConnection& x, const std::string& title) {
    return find_window(x, [&](Window w) {
        return x.text_property(w, "_NET_WM_NAME") == title ||
               x.text_property(w, "WM_NAME") == title;
    });
}

std::optional<Window> wait_for_window_by_pid(const XConnection& x, pid_t pid) {
    std::optional<Window> found;
    wait_until([&] { return (found = find_window_by_pid(x, pid)).has_value(); });
    return found;
}

std::optional<Window> wait_for_window_by_title(const XConnection& x, const std::string& title) {
    std::optional<Window> found;
    wait_until([&] { return (found = find_window_by_title(x, title)).has_value(); });
    return found;
}

ruler::Rect window_bounds(const XConnection& x, Window window) {
    XWindowAttributes attributes{};
    int left = 0;
    int top = 0;
    Window child = None;
    // The attributes' own x and y are relative to the parent, perhaps a frame, so the window's (0,
    // 0) is translated to the root instead.
    if (!XGetWindowAttributes(x.get(), window, &attributes) ||
        !XTranslateCoordinates(x.get(), window, x.root(), 0, 0, &left, &top, &child)) {
        return {};
    }
    return ruler::Rect::at({left, top}, {attributes.width, attributes.height});
}

Window input_focus(const XConnection& x) {
    Window focus = None;
    int revert_to = 0;
    XGetInputFocus(x.get(), &focus, &revert_to);
    return focus;
}

Window top_level_of(const XConnection& x, Window window) {
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x.get(), window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        // For a client in a frame, the first pass moves up to the frame and the second returns it,
        // its parent being the root. The root itself has parent None and is returned as it is.
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

}  // namespace window_driver
