/*
 * Keeps the place and state of a form's controls and tells the owning form when they change, so
 * that it can repaint. The geometry setters build a whole new rectangle for set_bounds, and a
 * setter given the value already held asks for no repaint.
 */
#include "ruler/form/controls.h"

#include <utility>

#include "ruler/form/form.h"

namespace ruler {

TControl::TControl(TForm& owner, Rect bounds) : owner_(owner), bounds_(bounds) {}

void TControl::SetLeft(int left) { set_bounds(Rect::at({left, bounds_.top}, {Width(), Height()})); }

void TControl::SetTop(int top) { set_bounds(Rect::at({bounds_.left, top}, {Width(), Height()})); }

void TControl::SetHeight(int height) {
    set_bounds(Rect::at({bounds_.left, bounds_.top}, {Width(), height}));
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    owner_.invalidate(bounds_);
}

void TControl::set_bounds(Rect bounds) {
    if (bounds_ == bounds) return;
    // The union covers the old place as well as the new one, so nothing of the control stays
    // behind after a move.
    owner_.invalidate(bounds_.unite(bounds));
    bounds_ = bounds;
}

TImage::TImage(TForm& owner, Rect bounds, PictureDrawing drawing)
    : TControl(owner, bounds), drawing_(drawing) {}

void TImage::draw(Bitmap& canvas, Rect clip) const {
    const Point at{Left(), Top()};
    const Rect limit = canvas.drawing_limit();
    const Rect shown =
        BoundsRect().intersect(Rect::at(at, drawing_.size)).intersect(clip).intersect(limit);
    if (shown.empty()) return;
    canvas.limit_drawing(shown);
    canvas.set_origin(at);
    drawing_.draw(canvas);
    // The canvas is shared with whatever is painted next, so the origin returns to zero and the
    // limit to what it was on entry.
    canvas.set_origin({});
    canvas.limit_drawing(limit);
}

TBitBtn::TBitBtn(TForm& owner, Point at, Bitmap glyph, std::string hint)
    : TControl(owner, Rect::at(at, tool_button_size)),
      hint_(std::move(hint)),
      glyph_(std::move(glyph)) {}

void TBitBtn::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The form reads enabled_, and an exit rule it runs may call back here, so the field is set
    // first.
    owner_.button_enabled_changed(*this);
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    if (layout_ == layout) return;
    layout_ = layout;
    owner_.invalidate(BoundsRect());
}

}  // namespace ruler
