#include "dropbar/program_art.h"
#include "ruler/buttons/icon_art.h"

namespace dropbar {

namespace {

// Spanbar's icon stood on its end: turned a quarter anticlockwise.
constexpr ruler::IconArt icon_art{
    "aaadccebgccfaaaa", "aaadeaabbaafaaaa", "aaadcikbgicfaaaa", "aaadeaabbaafaaaa",
    "aaadchibghcfaaaa", "aaadeaabbaafaaaa", "aaadchibghcfaaaa", "aaadeaabbaafaaaa",
    "aaadcejbgecfaaaa", "aaadeaabbaafaaaa", "aaadcejbgecfaaaa", "aaadeaabbaafaaaa",
    "aaadcejbgecfaaaa", "aaadeaabbaafaaaa", "aaadccebgccfaaaa", "aaadeaabbaafaaaa",
};
static_assert(ruler::is_icon_art(icon_art));

}  // namespace

ruler::Bitmap program_icon() { return ruler::icon_from(icon_art); }

}  // namespace dropbar
