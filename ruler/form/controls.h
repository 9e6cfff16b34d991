// The controls a form owns: windowless pictures and tool buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ruler/buttons/button_painter.h"
#include "ruler/pixels.h"

namespace ruler {

class TForm;

class TControl {
public:
    TControl(TForm& owner, Rect bounds);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    Rect BoundsRect() const { return bounds_; }
    bool Visible() const { return visible_; }

    void SetLeft(int left);
    void SetTop(int top);
    void SetHeight(int height);
    void SetVisible(bool visible);

protected:
    TForm& owner_;

private:
    void set_bounds(Rect bounds);

    Rect bounds_;
    bool visible_ = true;
};

// How a picture is drawn: in its own coordinates, straight onto the face
// being painted and only where that paint reaches, whenever it does. A copy
// kept beside the face would double what the face costs in memory and in the
// pages a start touches. A hidden picture costs nothing.
struct PictureDrawing {
    Size size;
    void (*draw)(Bitmap& canvas);
};

// A windowless picture, unscaled, from the control's top-left corner and
// clipped to the control.
class TImage : public TControl {
public:
    TImage(TForm& owner, Rect bounds, PictureDrawing drawing);
    // Draws what of the picture lies inside `clip` and the canvas's drawing limit.
    void draw(Bitmap& canvas, Rect clip) const;

private:
    PictureDrawing drawing_;
};

// A 15 x 13 picture push button without caption; never a tab stop, so
// activation never focuses it.
class TBitBtn : public TControl {
public:
    TBitBtn(TForm& owner, Point at, Bitmap glyph, std::string hint);

    std::function<void()> OnClick;
    std::function<void()> OnExit;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    const Bitmap& Glyph() const { return glyph_; }
    // Stored and never shown.
    const std::string& Hint() const { return hint_; }

    // Whether the button's window takes input: lags Enabled while an exit rule
    // runs inside a disabling.
    bool window_enabled() const { return window_enabled_; }
    // Held down by the mouse with the pointer over it.
    bool shows_pressed() const { return captured_ && pointer_inside_; }

private:
    friend class TForm;

    std::string hint_;
    Bitmap glyph_;
    bool enabled_ = true;
    bool window_enabled_ = true;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    bool captured_ = false;
    bool pointer_inside_ = false;
};

}  // namespace ruler
