/*
 * Holds the two button pictures that are this ruler's own, the sibling start and the length
 * switch, as letter grids, and passes them to the shared glyph_strips(), which returns all nine
 * strips. Each StripArt has two grids, the second for the disabled button; the sibling's second is
 * the empty cell.
 */
#include "ruler/buttons/glyph_strips.h"
#include "spanbar/program_art.h"

namespace spanbar {

namespace {

using ruler::empty_cell;
using ruler::StripArt;

// BitBtn5: Dropbar, an upright ruler.
constexpr StripArt sibling_art{
    {
        "................",
        "................",
        ".....CCCCC......",
        ".....CYCYC......",
        ".....YYCYY......",
        ".....CYCYC......",
        ".....YYCYY......",
        ".....CYCYC......",
        ".....YYCYY......",
        ".....CYCYC......",
        ".....YYCYY......",
        ".....CYCYC......",
        ".....YYCYY......",
        ".....CCCCC......",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(sibling_art));

// Disabled, the arrow and the bars swap sides.
constexpr StripArt length_art{
    {
        "................",
        "................",
        "........B.......",
        "........NB......",
        "........NAB.....",
        "..Y.Y.Y.NAAB....",
        "..Y.Y.Y.NAAAB...",
        "..Y.Y.Y.NAAABN..",
        "..Y.Y.Y.NAABN...",
        "..Y.Y.Y.NABN....",
        "........NBN.....",
        "........NN......",
        "........N.......",
        "................",
        "................",
        "................",
    },
    {
        "................",
        "................",
        ".......N........",
        "......NN........",
        ".....NBN........",
        "....NBAN.Y.Y.Y..",
        "...NBAAN.Y.Y.Y..",
        "..NBAAAN.Y.Y.Y..",
        "...BAAAN.Y.Y.Y..",
        "....BAAN.Y.Y.Y..",
        ".....BAN........",
        "......BN........",
        ".......B........",
        "................",
        "................",
        "................",
    },
};
// Checked while compiling, so a malformed grid stops the build. When editing one grid keep the
// other in step: the bars at columns 2, 4 and 6, counted from 0, stand at 13, 11 and 9 in the
// second.
static_assert(is_strip_art(length_art));

}  // namespace

std::array<ruler::Bitmap, 9> glyph_strips() {
    return ruler::glyph_strips({.sibling = sibling_art, .length = length_art});
}

}  // namespace spanbar
