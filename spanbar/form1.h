// The horizontal ruler's window.
#pragma once

#include "ruler/ruler_form.h"

namespace spanbar {

ruler::RulerDescription description();

class TForm1 : public ruler::TRulerForm {
public:
    TForm1();
};

}  // namespace spanbar
