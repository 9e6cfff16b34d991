/*
 * Holds the strips that glyph_strips() combines with a program's own two. The header included here
 * declares them extern, which gives these constants external linkage; without that declaration a
 * constexpr variable would be private to this file and the builder could not take its address.
 * Most strips pair their picture with the blank cell, and only the stay-on-top strip draws a
 * second one. The palette has neither pure white nor the mid grey that button_image() replaces, so
 * in a disabled cell just the silver background changes.
 */
#include "ruler/buttons/glyph_art.h"

namespace ruler {

// The tip is in column 4 of row 7 and the flat side in column 9. The upper slope is B and the
// lower one N, which shades the arrow from above.
constexpr StripArt nudge_left_art{
    {
        "................",
        "................",
        ".........B......",
        "........BN......",
        ".......BAN......",
        "......BAAN......",
        ".....BAAAN......",
        "....NBAAAN......",
        ".....NBAAN......",
        "......NBAN......",
        ".......NBN......",
        "........NN......",
        ".........N......",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
// With the blank cell as its second half, this button shows a plain face when it is disabled.
static_assert(is_strip_art(nudge_left_art));

// An exact mirror of nudge_left_art about column 7: column c there is column 14 - c here, so the
// tip moves from 4 to 10. Edit the two together to keep the pair symmetrical.
constexpr StripArt nudge_right_art{
    {
        "................",
        "................",
        ".....B..........",
        ".....NB.........",
        ".....NAB........",
        ".....NAAB.......",
        ".....NAAAB......",
        ".....NAAABN.....",
        ".....NAABN......",
        ".....NABN.......",
        ".....NBN........",
        ".....NN.........",
        ".....N..........",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(nudge_right_art));

// The tip is in row 4 and the base in row 9, across columns 2 to 12.
constexpr StripArt nudge_up_art{
    {
        "................",
        "................",
        "................",
        "................",
        ".......N........",
        "......BBN.......",
        ".....BAABN......",
        "....BAAAABN.....",
        "...BAAAAAABN....",
        "..BNNNNNNNNNN...",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(nudge_up_art));

// This is nudge_up_art turned over about row 7: row r there is row 14 - r here, so the base moves
// from row 9 to row 5 and the tip from 4 to 10.
constexpr StripArt nudge_down_art{
    {
        "................",
        "................",
        "................",
        "................",
        "................",
        "..BNNNNNNNNNN...",
        "...BAAAAAABN....",
        "....BAAAABN.....",
        ".....BAABN......",
        "......BBN.......",
        ".......N........",
        "................",
        "................",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(nudge_down_art));

// A red cross in rows 3 to 11, with yellow along right-hand edges of its strokes.
constexpr StripArt quit_art{
    {
        "................",
        "................",
        "................",
        "...RRY.....RR...",
        "...RRRY...RRY...",
        "....RRRY.RY.....",
        ".....RRRRRY.....",
        "......RRRY......",
        ".....RRRRRY.....",
        "....RRRY.RRY....",
        "....RRY...RRY...",
        "....RY.....RY...",
        "................",
        "................",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(quit_art));

// The disabled cell adds a check mark.
constexpr StripArt stay_on_top_art{
    {
        "................",
        "................",
        ".BB.BB.BB.......",
        ".BB.BB.BB.......",
        "................",
        ".BB....BB.......",
        ".BBBNNNNNNNNNN..",
        "....BAAAAAABN...",
        ".BB..BAAAABN....",
        ".BB...BAABN.....",
        ".......BBN......",
        ".BB.....N.......",
        ".BB.............",
        "................",
        "................",
        "................",
    },
    {
        "................",
        ".............Y..",
        ".BB.BB.BB.Y.YY..",
        ".BB.BB.BB.YYY...",
        "...........Y....",
        ".BB....BB.......",
        ".BBBNNNNNNNNNN..",
        "....BAAAAAABN...",
        ".BB..BAAAABN....",
        ".BB...BAABN.....",
        ".......BBN......",
        ".BB.....N.......",
        ".BB.............",
        "................",
        "................",
        "................",
    },
};
// The check mark takes rows 1 to 4 of columns 10 to 13; elsewhere the two cells agree letter for
// letter. A change to the common shape has to be made in both, or the picture will jump when the
// button changes state.
static_assert(is_strip_art(stay_on_top_art));

// Two upright bars, the left in rows 2 to 10 and the right in rows 5 to 13, joined by a yellow Z
// that leaves the left bar at row 5 and meets the right one at row 10.
constexpr StripArt scale_switch_art{
    {
        "................",
        "................",
        "..BB............",
        "..BB............",
        "..BB............",
        "..BBYYYYYY..BB..",
        "..BB.....Y..BB..",
        "..BB....Y...BB..",
        "..BB...Y....BB..",
        "..BB..Y.....BB..",
        "..BB..YYYYYYBB..",
        "............BB..",
        "............BB..",
        "............BB..",
        "................",
        "................",
    },
    empty_cell,
};
static_assert(is_strip_art(scale_switch_art));

}  // namespace ruler
