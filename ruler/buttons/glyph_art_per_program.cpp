/*
 * Defines a sibling strip and a length strip for each of two programs, as letter grids in which
 * one letter is one pixel. The sibling strips leave the disabled cell blank, while the length
 * strips use it for a second picture. The bottom-left letter of a normal cell has to stay '.',
 * because button_image() takes that pixel's colour as the transparent one.
 */
#include "ruler/buttons/glyph_art.h"

namespace ruler {

// An upright ruler in columns 5 to 9: the rows alternate CYCYC and YYCYY, which puts a tick on
// both edges every second row and keeps the centre line solid.
constexpr StripArt spanbar_sibling_art{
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
// A grid that fails the check stops the build, so a mistyped row shows up before anything is
// drawn.
static_assert(is_strip_art(spanbar_sibling_art));

// A lying ruler in rows 5 to 9, with ticks on both long edges at every second column and a solid
// line along the middle row.
constexpr StripArt dropbar_sibling_art{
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
static_assert(is_strip_art(dropbar_sibling_art));

// Disabled, the arrow and the bars swap sides.
constexpr StripArt spanbar_length_art{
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
// The normal arrow points right from column 8, after bars in columns 2, 4 and 6; the disabled one
// points left, its tip in column 2, before bars in columns 9, 11 and 13.
static_assert(is_strip_art(spanbar_length_art));

// Disabled, the arrow and the bars swap ends.
constexpr StripArt dropbar_length_art{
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
// The disabled arrow is the one in nudge_up_art moved up two rows, so a change to that shape needs
// making in both places to keep them alike.
static_assert(is_strip_art(dropbar_length_art));

}  // namespace ruler
