/*
 * Keeps the face last painted, repaints it when something is due and returns the areas that
 * differ, so that the caller can send just those to the screen. A whole or resized face is painted
 * into a new bitmap, which then replaces shown_. Otherwise the invalid area is painted in place,
 * with a copy of its old pixels kept for comparison. In both cases shown_ ends up as the new face,
 * the base of the next comparison.
 */
#include "ruler/posix/face_repaint.h"

#include <utility>

#include "ruler/changed_area.h"

namespace ruler::posix {

// An empty bitmap differs in size from any real face, so the next repaint paints all of it;
// invalidating the full size makes that repaint due.
void FaceRepaint::forget_shown(Size size) {
    shown_ = {};
    invalidate(Rect::at({}, size));
}

void FaceRepaint::move_shown(Bitmap memory) {
    // The old face has to be copied before shown_ is replaced, as it is the source. New memory
    // that is smaller cuts it off at the right and bottom; in larger memory the remaining pixels
    // stay as they were.
    memory.blit(shown_, {}, memory.bounds());
    shown_ = std::move(memory);
}

std::vector<Rect> FaceRepaint::repaint(const WindowClient& client, const SystemColors& colors,
                                       bool whole, Bitmap memory) {
    if (!due()) return {};
    const Size size = client.client_size();
    if (whole || shown_.size() != size) {
        invalid_ = {};
        // The caller's memory is used only when it fits the client size exactly; otherwise the
        // face gets pixels of its own. The in-place path further down does not use `memory` at
        // all.
        Bitmap face = memory.size() == size ? std::move(memory) : Bitmap(size.width, size.height);
        client.paint(face, colors, face.bounds());
        // A resized window keeps its top-left content.
        std::vector<Rect> changed =
            whole ? std::vector<Rect>{face.bounds()} : changed_areas(shown_, face, face.bounds());
        // Replaced only after the comparison above, which still needs the old face.
        shown_ = std::move(face);
        return changed;
    }
    const Rect area = invalid_.intersect(shown_.bounds());
    invalid_ = {};
    Bitmap before(area.width(), area.height());
    // The negative offset brings the area's corner to (0, 0): for {30, 10, 50, 20} the copy is 20
    // x 10 and the face's pixel (30, 10) lands on its first pixel.
    before.blit(shown_, {-area.left, -area.top}, before.bounds());
    // Only `area` is saved and compared, so a pixel changed outside it would go unreported and the
    // screen would no longer match shown_.
    shown_.limit_drawing(area);
    client.paint(shown_, colors, area);
    shown_.lift_drawing_limit();
    const Rect changed = changed_in_place(before, shown_, area);
    // Painting may reproduce the same pixels; the list is then empty instead of holding one empty
    // rectangle.
    if (changed.empty()) return {};
    return {changed};
}

}  // namespace ruler::posix
