// What a window shows of its client's face and what it must repaint: only
// what the client invalidated is painted and compared, and of that only what
// changed goes to the screen, often nothing (a nudge only moves the window).
#pragma once

#include <vector>

#include "ruler/pixels.h"
#include "ruler/system_colors.h"
#include "ruler/window_client.h"

namespace ruler::posix {

class FaceRepaint {
public:
    void invalidate(Rect area) { invalid_ = invalid_.unite(area); }
    bool due() const { return !invalid_.empty(); }
    // The screen lost what it showed: all of it is painted and sent again.
    void forget_shown(Size size);

    // Paints what was invalidated and returns the parts of the face that
    // changed since the last repaint, which `shown()` now holds; nothing
    // when nothing was invalidated. `whole`: all of the face is painted and
    // returned as changed, as a buffer drawn anew needs. A face painted anew
    // goes into `memory` where that is of its size.
    std::vector<Rect> repaint(const WindowClient& client, const SystemColors& colors,
                              bool whole = false, Bitmap memory = {});
    const Bitmap& shown() const { return shown_; }
    // What is shown carries over into `memory`, of its size, where the next
    // repaint paints: the screen may still be reading where it was.
    void move_shown(Bitmap memory);

private:
    // What the screen shows, as far as the window kept it. A part is
    // repainted in place, beside a copy of what it showed: a second face to
    // paint on would double the memory a face takes.
    Bitmap shown_;
    Rect invalid_;
};

}  // namespace ruler::posix
