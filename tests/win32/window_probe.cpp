// Run under Wine beside a ruler, tells the window tests what the X server
// cannot show: the system colours, the ruler window's styles, owner, scaling
// and program file.
//   window_probe colors          face, shadow, highlight and frame as "R G B"
//   window_probe window NAME     facts about the ruler whose taskbar name is NAME
//   window_probe close NAME app|ruler   posts WM_CLOSE to one of that program's windows
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void print_colour(const char* name, int index) {
    const COLORREF c = GetSysColor(index);
    // A COLORREF keeps red in its lowest byte, so the macros are what puts the output in R G B
    // order.
    std::printf("%s %d %d %d\n", name, GetRValue(c), GetGValue(c), GetBValue(c));
}

// Gives at most 255 characters, and an empty string if the window has no text or cannot be read.
std::string text_of(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string program_of(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // The limited right is enough for asking the image name. If the process cannot be opened, the
    // path stays empty and the `program` line has no value.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    char path[MAX_PATH] = "";
    // Goes in as the buffer's size and comes back as the length of the path.
    DWORD length = sizeof path;
    if (process) {
        if (!QueryFullProcessImageNameA(process, 0, path, &length)) path[0] = '\0';
        CloseHandle(process);
    }
    return path;
}

// Carried through EnumWindows in its LPARAM. `found` lets find_ruler tell no match and several
// matches from exactly one.
struct Search {
    const char* taskbar_name;
    HWND ruler = nullptr;
    int found = 0;
};

// Returns TRUE even after a match, because FALSE would end the enumeration and a second ruler of
// the same name would go uncounted.
BOOL CALLBACK match_ruler(HWND window, LPARAM lparam) {
    auto& search = *reinterpret_cast<Search*>(lparam);
    char class_name[64] = "";
    GetClassNameA(window, class_name, sizeof class_name);
    const HWND owner = GetWindow(window, GW_OWNER);
    if (std::strcmp(class_name, "TForm1") != 0 || !owner) return TRUE;
    // The name is compared with the owner's text, not the ruler's own; that is why windows without
    // an owner were passed over above.
    if (text_of(owner) != search.taskbar_name) return TRUE;
    search.ruler = window;
    ++search.found;
    return TRUE;
}

// Returns only if exactly one window matches. Otherwise it ends the whole program with status 1,
// so callers need not check for null.
HWND find_ruler(const char* taskbar_name) {
    Search search{taskbar_name};
    EnumWindows(match_ruler, reinterpret_cast<LPARAM>(&search));
    if (search.found != 1) {
        std::fprintf(stderr, "window_probe: %d ruler windows of %s\n", search.found, taskbar_name);
        std::exit(1);
    }
    return search.ruler;
}

// Prints one fact to a line, a key and then its values, with yes and no as 1 and 0. `ruler` must
// have an owner, which match_ruler has made sure of.
void print_window(HWND ruler) {
    const HWND owner = GetWindow(ruler, GW_OWNER);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(ruler, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrA(ruler, GWL_EXSTYLE));
    RECT bounds{}, client{}, owner_bounds{};
    GetWindowRect(ruler, &bounds);
    GetClientRect(ruler, &client);
    GetWindowRect(owner, &owner_bounds);
    std::printf("text %s\n", text_of(ruler).c_str());
    std::printf("popup %d\n", (style & WS_POPUP) != 0);
    // Any one of these bits counts as a frame. WS_CAPTION is itself WS_BORDER and WS_DLGFRAME
    // together.
    const DWORD frames = WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME;
    std::printf("frame %d\n", (style & frames) != 0);
    std::printf("topmost %d\n", (ex_style & WS_EX_TOPMOST) != 0);
    // Left, top, width and height: a window from 100 to 600 across prints 100 and 500.
    std::printf("bounds %ld %ld %ld %ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
                bounds.bottom - bounds.top);
    // A client rectangle starts at 0, 0, so right and bottom are already its width and height.
    std::printf("client %ld %ld\n", client.right, client.bottom);
    std::printf("owner_size %ld %ld\n", owner_bounds.right - owner_bounds.left,
                owner_bounds.bottom - owner_bounds.top);
    std::printf("owner_visible %d\n", IsWindowVisible(owner) != 0);
    std::printf("owner_owned %d\n", GetWindow(owner, GW_OWNER) != nullptr);
    // What the system would scale the window by, and whether it does.
    std::printf("dpi %u\n", GetDpiForWindow(ruler));
    // The context is an opaque handle, so it is turned into a number first: 0 for unaware, 1 for
    // system aware, 2 for aware per monitor.
    std::printf("dpi_awareness %d\n",
                GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(ruler)));
    std::printf("program %s\n", program_of(ruler).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // Only `close` takes a third argument. It is empty when absent, and the argc tests below send
    // a surplus argument to the usage message.
    const std::string which = argc > 3 ? argv[3] : "";
    if (command == "colors" && argc == 2) {
        print_colour("face", COLOR_BTNFACE);
        print_colour("shadow", COLOR_BTNSHADOW);
        print_colour("highlight", COLOR_BTNHIGHLIGHT);
        print_colour("frame", COLOR_WINDOWFRAME);
    } else if (command == "window" && argc == 3) {
        print_window(find_ruler(argv[2]));
    } else if (command == "close" && argc == 4 && (which == "app" || which == "ruler")) {
        const HWND ruler = find_ruler(argv[2]);
        // `app` closes the owner, `ruler` the form itself. The message is posted, so the probe
        // ends without waiting for the window to act on it.
        PostMessageA(which == "app" ? GetWindow(ruler, GW_OWNER) : ruler, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "usage: window_probe colors | window NAME | close NAME app|ruler\n");
        // Status 2 marks a wrong command line, apart from the 1 of find_ruler.
        return 2;
    }
    return 0;
}
