/*
 * Turns window events into button presses, focus changes and repaints, and paints pictures and
 * buttons onto a canvas. Three pointers carry the state: current_control_ is where the focus goes
 * on activation, focused_control_ is where it was last put, and captured_ is the button held by
 * the mouse. A press goes through mouse_down, which settles the focus before taking the capture;
 * mouse_up gives the capture up before it runs OnClick. Calls on the window are skipped until
 * attach() supplies one.
 */
#include "ruler/form/form.h"

#include <utility>

namespace ruler {

TForm::TForm(Size client_size, Bitmap icon) : size_(client_size), icon_(std::move(icon)) {}

TForm::~TForm() = default;

int TForm::Left() const { return window_ ? window_->position().x : position_.x; }

int TForm::Top() const { return window_ ? window_->position().y : position_.y; }

void TForm::SetLeft(int left) {
    // The other coordinate comes from Top(), since position_ holds just what the setters last
    // stored and the window may have moved since.
    position_ = {left, Top()};
    if (window_) window_->move_to(position_);
}

void TForm::SetTop(int top) {
    position_ = {Left(), top};
    if (window_) window_->move_to(position_);
}

void TForm::SetWidth(int width) { SetSize({width, Height()}); }

void TForm::SetHeight(int height) { SetSize({Width(), height}); }

void TForm::SetSize(Size size) {
    if (size_ == size) return;
    size_ = size;
    if (window_) window_->resize(size_);
    invalidate();
}

void TForm::SetFormStyle(TFormStyle style) {
    if (form_style_ == style) return;
    form_style_ = style;
    if (window_) window_->set_stay_on_top(style == TFormStyle::fsStayOnTop);
}

void TForm::attach(NativeWindow& window) {
    window_ = &window;
    window_->move_to(position_);
    window_->resize(size_);
}

void TForm::Close() {
    if (window_) window_->close();
}

TImage& TForm::add_image(Rect bounds, PictureDrawing drawing) {
    auto image = std::make_unique<TImage>(*this, bounds, drawing);
    // The control lives on the heap, so this reference and the plain pointer in images_ stay valid
    // when controls_ grows.
    TImage& ref = *image;
    controls_.push_back(std::move(image));
    images_.push_back(&ref);
    return ref;
}

TBitBtn& TForm::add_button(Point at, Bitmap glyph, std::string hint) {
    auto button = std::make_unique<TBitBtn>(*this, at, std::move(glyph), std::move(hint));
    TBitBtn& ref = *button;
    controls_.push_back(std::move(button));
    buttons_.push_back(&ref);
    return ref;
}

void TForm::invalidate() { invalidate(Rect::at({}, size_)); }

void TForm::invalidate(Rect area) {
    if (window_) window_->invalidate(area);
}

void TForm::invalidate_look(const TBitBtn* button) {
    if (button) invalidate(button->BoundsRect());
}

// Disabling the current control hands the focus to the form itself, which runs
// the button's exit rule before its window is disabled; an exit rule that
// re-enabled the button thus keeps its window enabled throughout.
void TForm::button_enabled_changed(TBitBtn& button) {
    if (!button.enabled_ && current_control_ == &button) {
        current_control_ = nullptr;
        // While inactive the focus stays put: the next activated() moves it away from this button,
        // and the exit rule runs then.
        if (active_) move_focus(nullptr);
    }
    // enabled_ is read again because the exit rule may have changed it: SetEnabled(false), then
    // SetEnabled(true) from OnExit, leaves true here and the capture untouched.
    button.window_enabled_ = button.enabled_;
    if (!button.window_enabled_ && captured_ == &button) {
        captured_ = nullptr;
        button.captured_ = false;
    }
    invalidate_look(&button);
}

void TForm::move_focus(TBitBtn* to) {
    TBitBtn* from = focused_control_;
    if (from == to) return;
    // Stored before OnExit runs, so code called from the exit rule already finds the new focus.
    focused_control_ = to;
    invalidate_look(from);
    invalidate_look(to);
    if (from && from->OnExit) from->OnExit();
}

void TForm::activated() {
    if (active_) return;
    active_ = true;
    // A button that keeps the focus needs this repaint: move_focus returns early for it, yet
    // focused_control() has just gone from null to that button.
    invalidate_look(focused_control_);
    move_focus(current_control_);
}

// Leaving for another program runs no exit rule: the focus is remembered.
void TForm::deactivated() {
    if (!active_) return;
    active_ = false;
    invalidate_look(focused_control_);
    if (captured_) {
        invalidate_look(captured_);
        captured_->captured_ = false;
        captured_ = nullptr;
    }
}

TBitBtn* TForm::button_at(Point client) const {
    for (TBitBtn* button : buttons_) {
        // A button whose window is disabled is passed over, so a press on it does not reach it.
        if (button->Visible() && button->window_enabled_ && button->BoundsRect().contains(client)) {
            return button;
        }
    }
    return nullptr;
}

HitArea TForm::WMNCHitTest(Point client) const {
    return button_at(client) ? HitArea::button : HitArea::face;
}

void TForm::mouse_down(Point client) {
    TBitBtn* button = button_at(client);
    if (!button) return;
    activated();
    if (focused_control_ != button) {
        current_control_ = button;
        move_focus(button);
    }
    // The exit rule of the button just left may have moved the focus or disabled this one, in
    // which case the press is dropped.
    if (focused_control_ != button || !button->window_enabled_) return;
    captured_ = button;
    button->captured_ = true;
    button->pointer_inside_ = true;
    invalidate_look(button);
}

void TForm::mouse_move(Point client) {
    if (!captured_) return;
    const bool inside = captured_->BoundsRect().contains(client);
    if (inside == captured_->pointer_inside_) return;
    captured_->pointer_inside_ = inside;
    invalidate_look(captured_);
}

void TForm::mouse_up(Point client) {
    TBitBtn* button = captured_;
    if (!button) return;
    // Given up before OnClick, which may disable the button or close the form. A release outside
    // the bounds ends the capture without a click.
    captured_ = nullptr;
    button->captured_ = false;
    invalidate_look(button);
    if (button->BoundsRect().contains(client) && button->OnClick) button->OnClick();
}

void TForm::paint(Bitmap& canvas, const SystemColors& colors, Rect area) const {
    const Rect clip = area.intersect(Rect::at({}, size_));
    canvas.fill(clip, colors.face);
    for (const TImage* image : images_) {
        if (image->Visible()) image->draw(canvas, clip);
    }
    for (const TBitBtn* button : buttons_) {
        if (!button->Visible() || button->BoundsRect().intersect(clip).empty()) continue;
        // focused_control() is null while the form is inactive, so no button is then drawn as
        // focused.
        const ButtonLook look{button->enabled_, button->shows_pressed(),
                              focused_control() == button, button->layout_};
        paint_tool_button(canvas, {button->Left(), button->Top()}, button->glyph_, look, colors);
    }
}

Bitmap TForm::compose(const SystemColors& colors) const {
    Bitmap canvas(size_.width, size_.height);
    paint(canvas, colors, canvas.bounds());
    return canvas;
}

}  // namespace ruler
