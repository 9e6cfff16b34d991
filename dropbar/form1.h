// The vertical ruler's window.
#pragma once

#include "ruler/form/ruler_form.h"

namespace dropbar {

ruler::RulerDescription description();

class TForm1 : public ruler::TRulerForm {
public:
    TForm1();
    // Narrows the stored window to its start width and lets Image1 hold its
    // whole bitmap.
    void FormCreate() override;
    // Once the length switch has lost the focus, its glyph stays placed right.
    void BitBtn8Exit() override;
};

}  // namespace dropbar
