/*
 * Fills an area with plain windows and then keeps moving and raising the first of them. The
 * constructor opens the connection and maps the windows; stir sends a burst of changes on that
 * connection, and step_ carries the position from one burst to the next. A separate check reads
 * the root's stacking order to tell whether a window is overlapped from above.
 */
#include "tests/window/driver/stacking_storm.h"

#include <algorithm>

#include "tests/window/driver/window_lookup.h"

namespace window_driver {

StackingStorm::StackingStorm(const std::string& display, ruler::Rect area, int windows)
    : x_(display), area_(area) {
    // Each a third of the area, their corners spread along its diagonal.
    const ruler::Size size{area.width() / 3, area.height() / 3};
    // In an area 900 wide, four windows are 300 wide and start 0, 200, 400 and 600 from its left.
    // The max avoids dividing by zero for a single window.
    for (int i = 0; i < windows; ++i) {
        const ruler::Point at{
            area.left + (area.width() - size.width) * i / std::max(1, windows - 1),
            area.top + (area.height() - size.height) * i / std::max(1, windows - 1)};
        // The remainder is taken before the sum, so shades run from 40 to 235 and fit a byte.
        const auto shade = static_cast<unsigned char>(40 + i * 5 % 200);
        windows_.push_back(std::make_unique<PlainWindow>(x_, ruler::Rect::at(at, size),
                                                         ruler::Rgb{shade, 90, 160}));
    }
}

void StackingStorm::stir(int changes) {
    if (windows_.empty()) return;
    const ruler::Size size{area_.width() / 3, area_.height() / 3};
    for (int i = 0; i < changes; ++i, ++step_) {
        // Back and forth across the area, over everything each time.
        const int span = area_.width() - size.width;
        // The path is a triangle wave: with a span of 600, step 100 has travelled 700, which folds
        // back to 1200 - 700 = 500.
        const int travelled = (step_ * 7) % (2 * span);
        XWindowChanges changes_made{};
        changes_made.x = area_.left + (travelled < span ? travelled : 2 * span - travelled);
        changes_made.y = area_.top + (area_.height() - size.height) / 2;
        changes_made.stack_mode = Above;
        XConfigureWindow(x_.get(), windows_.front()->id(), CWX | CWY | CWStackMode, &changes_made);
        // Sends the request without waiting for it to be done; only the XSync after the loop
        // waits.
        XFlush(x_.get());
    }
    XSync(x_.get(), False);
}

bool lies_above_overlapping_windows(const XConnection& x, Window window,
                                    const std::vector<Window>& allowed_above) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x.get(), x.root(), &root, &parent, &children, &count)) return false;
    const std::vector<Window> stack(children, children + count);
    if (children) XFree(children);
    const auto ours = std::find(stack.begin(), stack.end(), window);
    // Only direct children of the root are listed, so a window that a manager has put inside a
    // frame gives false.
    if (ours == stack.end()) return false;
    const ruler::Rect bounds = window_bounds(x, window);
    // XQueryTree lists children bottom to top, so those after `ours` lie above it.
    return std::none_of(ours + 1, stack.end(), [&](Window above) {
        return std::find(allowed_above.begin(), allowed_above.end(), above) ==
                   allowed_above.end() &&
               !bounds.intersect(window_bounds(x, above)).empty();
    });
}

}  // namespace window_driver
