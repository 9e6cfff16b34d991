// The form the rulers are built on: it owns pictures and tool buttons, with
// the focus, enabling and mouse rules the commands rely on, and is the client
// of one platform window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ruler/form/controls.h"
#include "ruler/native_window.h"
#include "ruler/pixels.h"
#include "ruler/window_client.h"

namespace ruler {

enum class TPosition { poDesigned, poScreenCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

class TForm : public WindowClient {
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
    // Both at once: the window never shows a size between the two.
    void SetSize(Size size);
    TPosition Position = TPosition::poScreenCenter;
    void SetFormStyle(TFormStyle style);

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

    // --- the window's client, as its backend sees it
    Size client_size() const override { return size_; }
    const std::string& caption() const override { return caption_; }
    // The window's own icon, handed to the platform.
    const Bitmap& icon() const override { return icon_; }
    void paint(Bitmap& canvas, const SystemColors& colors, Rect area) const override;
    // The whole client area, buttons included, in a bitmap of its own.
    Bitmap compose(const SystemColors& colors) const;
    HitArea hit_test(Point client) const override { return WMNCHitTest(client); }
    // The buttons keep their own hit test; the rest of the face acts as a title bar.
    HitArea WMNCHitTest(Point client) const;
    void mouse_down(Point client) override;
    void mouse_move(Point client) override;
    void mouse_up(Point client) override;
    void activated() override;
    void deactivated() override;
    void close_requested() override { Close(); }

protected:
    TImage& add_image(Rect bounds, PictureDrawing drawing);
    TBitBtn& add_button(Point at, Bitmap glyph, std::string hint);
    // The whole client, as after a change of size.
    void invalidate();

private:
    friend class TControl;
    friend class TBitBtn;

    void button_enabled_changed(TBitBtn& button);
    void invalidate(Rect area);
    // A button's look changed; nothing for none.
    void invalidate_look(const TBitBtn* button);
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
