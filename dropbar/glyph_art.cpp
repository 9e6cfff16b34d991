/*
 * Supplies the two strips particular to this program and has the shared builder set them among the
 * common ones. The letter grids are constants checked during compilation; glyph_strips() passes
 * them on by field name and gets back finished bitmaps.
 */
#include "dropbar/program_art.h"
#include "ruler/buttons/glyph_strips.h"

namespace dropbar {

namespace {

using ruler::empty_cell;
using ruler::StripArt;

// BitBtn5: Spanbar, a lying ruler.
constexpr StripArt sibling_art{
    {
        "................",
        "................",
        "................",
        "................",
        "................",
        ".CYCYCYCYCYCC...",
        ".CYYYYYYYYYYC...",
        ".CCCCCCCCCCCC...",
        ".CYYYYYYYYYYC...",
        ".CYCYCYCYCYCC...",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
// Needs no `ruler::` because the argument's type lives in that namespace, so the compiler looks
// there as well.
static_assert(is_strip_art(sibling_art));

// Disabled, the arrow and the bars swap ends.
constexpr StripArt length_art{
    {
        "................",
        "................",
        "......YYYYY.....",
        "................",
        "......YYYYY.....",
        "................",
        "......YYYYY.....",
        "................",
        "...NNNNNNNNNNB..",
        "....NBAAAAAAB...",
        ".....NBAAAAB....",
        "......NBAAB.....",
        ".......NBB......",
        "........N.......",
        "................",
        "................",
    },
    {
        "................",
        "................",
        ".......N........",
        "......BBN.......",
        ".....BAABN......",
        "....BAAAABN.....",
        "...BAAAAAABN....",
        "..BNNNNNNNNNN...",
        "................",
        ".....YYYYY......",
        "................",
        ".....YYYYY......",
        "................",
        ".....YYYYY......",
        "................",
        "................",
    },
};
// Both cells are drawn here, so the check covers two real grids, where the strip above has a blank
// second one.
static_assert(is_strip_art(length_art));

}  // namespace

// Strip i belongs to BitBtn(i + 1): the sibling art lands at index 4, the length art at index 7.
std::array<ruler::Bitmap, 9> glyph_strips() {
    // The qualifier is needed: unqualified, the name would find this very function, which takes no
    // argument.
    return ruler::glyph_strips({.sibling = sibling_art, .length = length_art});
}

}  // namespace dropbar
