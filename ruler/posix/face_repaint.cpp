#include "ruler/posix/face_repaint.h"

#include <utility>

#include "ruler/changed_area.h"

namespace ruler::posix {

void FaceRepaint::forget_shown(Size size) {
    shown_ = {};
    invalidate(Rect::at({}, size));
}

std::vector<Rect> FaceRepaint::repaint(const WindowClient& client, const SystemColors& colors,
                                       bool whole) {
    if (!due()) return {};
    const Size size = client.client_size();
    if (next_.size() != size) next_ = Bitmap(size.width, size.height);
    const bool resized = shown_.size() != size;
    const Rect area = resized || whole ? next_.bounds() : invalid_;
    client.paint(next_, colors, area);
    invalid_ = {};
    const std::vector<Rect> changed =
        whole ? std::vector<Rect>{next_.bounds()} : changed_areas(shown_, next_, area);
    // After a resize, or when all changed, the next face is all shown.
    if (resized || (changed.size() == 1 && changed[0] == next_.bounds())) {
        std::swap(shown_, next_);
    } else {
        for (const Rect part : changed) shown_.blit(next_, {}, part);
    }
    return changed;
}

}  // namespace ruler::posix
