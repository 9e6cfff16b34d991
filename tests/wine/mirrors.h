// The forms the Wine tests compare the screen with, built as the programs build theirs.
#pragma once

#include <memory>
#include <string>

#include "dropbar/form1.h"
#include "spanbar/form1.h"

namespace ruler::wine_tests {

inline std::unique_ptr<TRulerForm> mirror_of(const std::string& program) {
    std::unique_ptr<TRulerForm> form;
    if (program == "Spanbar") {
        form = std::make_unique<spanbar::TForm1>();
    } else {
        form = std::make_unique<dropbar::TForm1>();
    }
    form->FormCreate();
    return form;
}

inline Point centred(const TForm& form, Size screen) {
    return {(screen.width - form.Width()) / 2, (screen.height - form.Height()) / 2};
}

}  // namespace ruler::wine_tests
