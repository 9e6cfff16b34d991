/*
 * Builds the ruler window from its description and carries out the nine commands. The constructor
 * places everything by the layout row for (0, 0) and ties each button's OnClick and, but for
 * BitBtn6, its OnExit to the methods here. BitBtn8 and BitBtn9 flip Expanded and PixelScale, and
 * apply_layout_row then moves everything to the row those two choose. Code that changes either
 * field has to make that call too, or the window no longer matches its state.
 */
#include "ruler/form/ruler_form.h"

#include <utility>

namespace ruler {

TRulerForm::TRulerForm(RulerDescription description)
    : TForm(description.client_size, std::move(description.icon)),
      layout_(description.layout),
      sibling_file_name_(std::move(description.sibling_file_name)) {
    const LayoutRow& start = layout_row(layout_, 0, 0);
    for (PictureDescription& picture : description.pictures) {
        // Pictures come in drawing order, so the number picks the slot: 3 gives index 2. A number
        // of 0 wraps to a huge index, which at() refuses by throwing.
        const auto index = static_cast<std::size_t>(picture.number - 1);
        const ImagePlacement& placement = start.images.at(index);
        TImage& image = add_image(Rect::at(placement.at, picture.control_size), picture.drawing);
        image.SetVisible(placement.shown);
        images_by_number_.at(index) = &image;
    }
    for (std::size_t i = 0; i < buttons_by_number_.size(); ++i) {
        buttons_by_number_[i] = &add_button(start.buttons[i], std::move(description.glyphs[i]),
                                            std::move(description.hints[i]));
    }
    // Each number from 1 to 4 must have come up once above, since image() dereferences its slot
    // without a null check.
    Image1 = &image(1);
    Image2 = &image(2);
    Image3 = &image(3);
    Image4 = &image(4);
    BitBtn1 = buttons_by_number_[0];
    BitBtn2 = buttons_by_number_[1];
    BitBtn3 = buttons_by_number_[2];
    BitBtn4 = buttons_by_number_[3];
    BitBtn5 = buttons_by_number_[4];
    BitBtn6 = buttons_by_number_[5];
    BitBtn7 = buttons_by_number_[6];
    BitBtn8 = buttons_by_number_[7];
    BitBtn9 = buttons_by_number_[8];

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
    BitBtn8->OnClick = [this] { BitBtn8Click(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };

    BitBtn1->OnExit = [this] { BitBtn1Exit(); };
    BitBtn2->OnExit = [this] { BitBtn2Exit(); };
    BitBtn3->OnExit = [this] { BitBtn3Exit(); };
    BitBtn4->OnExit = [this] { BitBtn4Exit(); };
    BitBtn5->OnExit = [this] { BitBtn5Exit(); };
    BitBtn7->OnExit = [this] { BitBtn7Exit(); };
    // BitBtn8Exit is virtual, so a derived class's override is what runs here.
    BitBtn8->OnExit = [this] { BitBtn8Exit(); };
    BitBtn9->OnExit = [this] { BitBtn9Exit(); };
}

TImage& TRulerForm::image(int number) const {
    return *images_by_number_.at(static_cast<std::size_t>(number - 1));
}

TBitBtn& TRulerForm::button(RulerButton which) const {
    // The enum starts at 1: nudge_left gives slot 0, and scale, which is 9, gives slot 8.
    return *buttons_by_number_.at(static_cast<std::size_t>(which) - 1);
}

// The clicks are toggles, so both fields must still be 0 on entry. With both switches set,
// Expanded becomes 1 and selects row 1, then PixelScale becomes 1 and selects row 1 * 2 + 1 = 3.
// The exit methods are called by hand because disabling a button that is not the current control
// runs no exit rule.
void TRulerForm::enter_layout_state(LayoutState state) {
    if (state.lengthened) {
        BitBtn8Click();
        BitBtn8Exit();
    }
    if (state.pixel_scale) {
        BitBtn9Click();
        BitBtn9Exit();
    }
}

void TRulerForm::apply_layout_row() {
    const LayoutRow& row = layout_row(layout_, PixelScale, Expanded);
    SetSize(row.window);
    for (std::size_t i = 0; i < row.images.size(); ++i) {
        TImage& picture = *images_by_number_[i];
        picture.SetVisible(row.images[i].shown);
        // A hidden picture keeps its old position, as the row's point means nothing for it.
        if (!row.images[i].shown) continue;
        picture.SetLeft(row.images[i].at.x);
        picture.SetTop(row.images[i].at.y);
    }
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        buttons_by_number_[i]->SetLeft(row.buttons[i].x);
        buttons_by_number_[i]->SetTop(row.buttons[i].y);
    }
}

// Every command but quit ends by disabling its own button: that hands the
// focus to the window, whose exit rule enables the button again.
void TRulerForm::BitBtn1Click() {
    SetLeft(Left() - 1);
    // After a mouse click this button is the current control, so the call runs BitBtn1Exit inside
    // itself and returns with the button enabled again and the focus gone from it.
    BitBtn1->SetEnabled(false);
}

void TRulerForm::BitBtn2Click() {
    SetLeft(Left() + 1);
    BitBtn2->SetEnabled(false);
}

void TRulerForm::BitBtn3Click() {
    SetTop(Top() - 1);
    BitBtn3->SetEnabled(false);
}

void TRulerForm::BitBtn4Click() {
    SetTop(Top() + 1);
    BitBtn4->SetEnabled(false);
}

void TRulerForm::BitBtn5Click() {
    // Without a window no sibling is opened, yet the button is still disabled as after any other
    // click.
    if (window()) window()->open_sibling(sibling_file_name_);
    BitBtn5->SetEnabled(false);
}

void TRulerForm::BitBtn6Click() { Close(); }

void TRulerForm::BitBtn7Click() {
    if (StayOnTop == 0) {
        SetFormStyle(TFormStyle::fsStayOnTop);
        StayOnTop = 1;
    } else {
        SetFormStyle(TFormStyle::fsNormal);
        StayOnTop = 0;
    }
    BitBtn7->SetEnabled(false);
}

void TRulerForm::BitBtn8Click() {
    Expanded = Expanded == 0 ? 1 : 0;
    apply_layout_row();
    BitBtn8->SetEnabled(false);
}

void TRulerForm::BitBtn9Click() {
    PixelScale = PixelScale == 0 ? 1 : 0;
    apply_layout_row();
    BitBtn9->SetEnabled(false);
}

void TRulerForm::BitBtn1Exit() { BitBtn1->SetEnabled(true); }
void TRulerForm::BitBtn2Exit() { BitBtn2->SetEnabled(true); }
void TRulerForm::BitBtn3Exit() { BitBtn3->SetEnabled(true); }
void TRulerForm::BitBtn4Exit() { BitBtn4->SetEnabled(true); }
void TRulerForm::BitBtn5Exit() { BitBtn5->SetEnabled(true); }
void TRulerForm::BitBtn7Exit() { BitBtn7->SetEnabled(true); }
void TRulerForm::BitBtn8Exit() { BitBtn8->SetEnabled(true); }
void TRulerForm::BitBtn9Exit() { BitBtn9->SetEnabled(true); }

}  // namespace ruler
