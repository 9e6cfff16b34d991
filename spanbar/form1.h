// The horizontal ruler's window.
#pragma once

#include "ruler/form/ruler_form.h"

namespace spanbar {

ruler::RulerDescription description();

class TForm1 : public ruler::TRulerForm {
public:
    TForm1();
};

}  // namespace spanbar
