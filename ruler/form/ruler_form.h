// The ruler window both programs share: its state, its nine commands and the
// rule by which every command hands the keyboard focus back to the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ruler/form/form.h"
#include "ruler/form/layout.h"

namespace ruler {

// The nine tool buttons by what they do; the numbers are their controls' own.
enum class RulerButton : int {
    nudge_left = 1,
    nudge_right,
    nudge_up,
    nudge_down,
    sibling,
    quit,
    stay_on_top,
    length,
    scale,
};

// What a program stores for one picture control.
struct PictureDescription {
    int number;         // 1 for Image1 ...
    Size control_size;  // the control, which may be larger than its bitmap
    PictureDrawing drawing;
};

// A program's stored window description.
struct RulerDescription {
    Size client_size;
    // In creation order; a later picture is drawn over an earlier one.
    std::array<PictureDescription, 4> pictures;
    std::array<Bitmap, 9> glyphs;      // BitBtn1 to BitBtn9
    std::array<std::string, 9> hints;  // empty: none
    LayoutTable layout;
    std::string sibling_file_name;  // "Dropbar.exe"
    Bitmap icon;                    // 16 x 16
};

// One of the four rows of the layout table, as the switches reach it.
struct LayoutState {
    bool pixel_scale = false;
    bool lengthened = false;
};

class TRulerForm : public TForm {
public:
    explicit TRulerForm(RulerDescription description);

    std::int32_t StayOnTop = 0;
    std::int32_t Expanded = 0;
    std::int32_t PixelScale = 0;

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TBitBtn* BitBtn4 = nullptr;
    TBitBtn* BitBtn5 = nullptr;
    TBitBtn* BitBtn6 = nullptr;
    TBitBtn* BitBtn7 = nullptr;
    TBitBtn* BitBtn8 = nullptr;
    TBitBtn* BitBtn9 = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();

    void BitBtn1Exit();
    void BitBtn2Exit();
    void BitBtn3Exit();
    void BitBtn4Exit();
    void BitBtn5Exit();
    void BitBtn7Exit();
    virtual void BitBtn8Exit();
    void BitBtn9Exit();

    TImage& image(int number) const;
    TBitBtn& button(RulerButton which) const;
    const LayoutTable& layout() const { return layout_; }

    // Runs the switches a user would click to reach `state` from the start,
    // each with the focus release that follows its click, without a window.
    void enter_layout_state(LayoutState state);

protected:
    // Sets the window size, the pictures and the buttons from the current state's row.
    void apply_layout_row();

private:
    LayoutTable layout_;
    std::string sibling_file_name_;
    std::array<TImage*, 4> images_by_number_{};
    std::array<TBitBtn*, 9> buttons_by_number_{};
};

}  // namespace ruler
