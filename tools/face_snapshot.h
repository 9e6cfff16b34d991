// A ruler's composed face in one of its four states, drawn without a window or
// a platform: the form is built as the program builds it and its switches run.
#pragma once

#include "ruler/pixels.h"
#include "ruler/system_colors.h"

namespace ruler_tools {

struct FaceState {
    bool pixel_scale = false;
    bool lengthened = false;
};

template <class Form>
ruler::Bitmap face_snapshot(FaceState state) {
    Form form;
    form.FormCreate();
    // Without a window no button holds the focus, so the focus release that
    // follows every click, and runs the button's exit rule, is done here.
    if (state.lengthened) {
        form.BitBtn8Click();
        form.BitBtn8Exit();
    }
    if (state.pixel_scale) {
        form.BitBtn9Click();
        form.BitBtn9Exit();
    }
    return form.compose(ruler::fixed_system_colors);
}

}  // namespace ruler_tools
