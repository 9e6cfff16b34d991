/*
 * Holds the program's icon as sixteen rows of sixteen letters, checked while compiling. Each call
 * of program_icon() builds a bitmap from them, which description() puts among the form's data.
 */
#include "ruler/buttons/icon_art.h"
#include "spanbar/program_art.h"

namespace spanbar {

namespace {

// The ruler lies across the square.
constexpr ruler::IconArt icon_art{
    "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "dddddddddddddddd",
    "ecececececececec", "acaeaeaeahahaiac", "aeajajajaiaiakae", "bbbbbbbbbbbbbbbb",
    "bgbgbgbgbgbgbgbg", "acaeaeaeahahaiac", "acacacacacacacac", "ffffffffffffffff",
    "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa",
};
static_assert(ruler::is_icon_art(icon_art));

}  // namespace

ruler::Bitmap program_icon() { return ruler::icon_from(icon_art); }

}  // namespace spanbar
