// The small control layer the rulers are built on: a form owning pictures and
// tool buttons, with the focus, enabling and mouse rules the commands rely on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ruler/button_painter.h"
#include "ruler/native_window.h"
#include "ruler/pixels.h"

namespace ruler {

class TForm;

class TControl {
public:
    TControl(TForm& owner, std::string name, Rect bounds);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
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

    std::string name_;
    Rect bounds_;
    bool visible_ = true;
};

// A windowless picture: its bitmap drawn once, unscaled, from the control's
// top-left corner and clipped to the control.
class TImage : public TControl {
public:
    TImage(TForm& owner, std::string name, Rect bounds, Bitmap picture);
    const Bitmap& Picture() const { return picture_; }

private:
    Bitmap picture_;
};

// A 15 x 13 picture push button without caption; never a tab stop, so
// activation never focuses it.
class TBitBtn : public TControl {
public:
    TBitBtn(TForm& owner, std::string name, Point at, Bitmap glyph, std::string hint);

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

enum class TPosition { poDesigned, poScreenCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

// Answers of the face hit test; the numbers are the platform's.
enum class HitTest { HTCLIENT = 1, HTCAPTION = 2 };

class TForm {
public:
    TForm(Size client_size, Bitmap icon = {});
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // --- geometry: the window has no frame, so its size is its client size
    int Left() const;
    int Top() const;
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    TPosition Position = TPosition::poScreenCenter;
    TFormStyle FormStyle() const { return form_style_; }
    void SetFormStyle(TFormStyle style);
    const std::string& Caption() const { return caption_; }
    // The window's own icon, handed to the platform.
    const Bitmap& Icon() const { return icon_; }

    // --- start-up and end
    // Runs once, after construction and before the first showing.
    virtual void FormCreate() {}
    // The platform window now exists (hidden); commands reach it from here on.
    void attach(NativeWindow& window);
    NativeWindow* window() const { return window_; }
    void Close();

    // --- focus
    bool Active() const { return active_; }
    // The control that gets the focus when the window is activated.
    TBitBtn* current_control() const { return current_control_; }
    // The control holding the keyboard focus; null while the window itself has it.
    TBitBtn* focused_control() const { return active_ ? focused_control_ : nullptr; }

    // --- what a backend reports
    void activated();
    void deactivated();
    HitTest WMNCHitTest(Point client) const;
    // A double click arrives as a second press.
    void mouse_down(Point client);
    void mouse_move(Point client);
    void mouse_up(Point client);
    // A close request from the system.
    void close_requested() { Close(); }
    // Composes the whole client area, buttons included.
    void paint(Bitmap& canvas, const SystemColors& colors) const;
    Bitmap compose(const SystemColors& colors) const;

protected:
    TImage& add_image(std::string name, Rect bounds, Bitmap picture);
    TBitBtn& add_button(std::string name, Point at, Bitmap glyph, std::string hint);
    void invalidate();

private:
    friend class TControl;
    friend class TBitBtn;

    void button_enabled_changed(TBitBtn& button);
    void move_focus(TBitBtn* to);
    TBitBtn* button_at(Point client) const;

    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TImage*> images_;
    std::vector<TBitBtn*> buttons_;
    NativeWindow* window_ = nullptr;
    Point position_;
    Size size_;
    std::string caption_ = "Form1";
    Bitmap icon_;
    TFormStyle form_style_ = TFormStyle::fsNormal;
    bool active_ = false;
    TBitBtn* current_control_ = nullptr;
    TBitBtn* focused_control_ = nullptr;
    TBitBtn* captured_ = nullptr;
};

}  // namespace ruler
