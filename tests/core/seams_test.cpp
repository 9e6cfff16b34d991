// Where a lengthened ruler's extension piece meets its main piece: the face is
// the main piece up to the seam and the extension after it, and the scale runs
// on across the line where the short ruler ended.
#include <gtest/gtest.h>

#include <string>

#include "dropbar/scale_pictures.h"
#include "spanbar/scale_pictures.h"
#include "tests/core/picture_probe.h"
#include "tests/core/running_ruler.h"

namespace {

using namespace ruler::testing;
using ruler::Bitmap;

// The pictures stand one client line in, across the ruler.
constexpr int picture_offset = 1;

struct Seam {
    const char* name;
    Bitmap (*face)(const RulerState&);
    // `count` pixels across the ruler at a line along it, from `from` on.
    std::string (*across)(const Bitmap&, int line, int from, int count);
    int (Bitmap::*length)() const;  // along the ruler
    RulerState short_state;
    RulerState long_state;
    Bitmap main_piece, extension;
    int seam;     // the first line taken from the extension
    int breadth;  // of a line across the pieces
    // From the seam on, the lines before `whole_until` run on unchanged, and
    // those up to `edges_until` keep their edge zones [0, near_edge) and
    // [far_edge, breadth).
    int whole_until, edges_until, near_edge, far_edge;
    std::string end_line_lengthened;  // the lengthened ruler's line where the short one ends
};

const Seam seams[] = {
    {"Spanbar numbered: only the 7 and the end line move", bare_face<RunningSpanbar>, column_text,
     &Bitmap::width, numbered_short, numbered_long, drawn_alone(spanbar::numbered_main_piece),
     drawn_alone(spanbar::numbered_extension_piece), 558, 49, 573, 578, 17, 32,
     line_of(17, '#') + "...#...#####..." + line_of(17, '#')},
    {"Spanbar pixel: the end label 500 becomes a centre label", bare_face<RunningSpanbar>,
     column_text, &Bitmap::width, pixel_short, pixel_long, drawn_alone(spanbar::pixel_main_piece),
     drawn_alone(spanbar::pixel_extension_piece), 491, 57, 494, 498, 20, 37,
     "#g" + line_of(23, '#') + ".#...#." + line_of(23, '#') + "g#"},
    {"Dropbar numbered: an ordinary unit tick across a centred 4", bare_face<RunningDropbar>,
     row_text, &Bitmap::height, numbered_short, numbered_long,
     drawn_alone(dropbar::numbered_main_piece), drawn_alone(dropbar::numbered_extension_piece), 320,
     49, 320, 330, 17, 32, line_of(17, '#') + ".....####......" + line_of(17, '#')},
    {"Dropbar pixel: an ordinary 100-pixel mark across a centred 400", bare_face<RunningDropbar>,
     row_text, &Bitmap::height, pixel_short, pixel_long, drawn_alone(dropbar::pixel_main_piece),
     drawn_alone(dropbar::pixel_extension_piece), 393, 57, 393, 399, 21, 36,
     "#g" + line_of(19, '#') + "..###.#.#.#.#.." + line_of(19, '#') + "g#"},
};

TEST(Seams, LengthenedFaceIsTheMainPieceThenTheExtension) {
    for (const Seam& s : seams) {
        SCOPED_TRACE(s.name);
        const Bitmap shown = s.face(s.long_state);
        for (int line = 0; line < (shown.*s.length)(); ++line) {
            const std::string from_piece = line < s.seam
                                               ? s.across(s.main_piece, line, 0, s.breadth)
                                               : s.across(s.extension, line - s.seam, 0, s.breadth);
            ASSERT_EQ(s.across(shown, line, picture_offset, s.breadth), from_piece) << line;
        }
    }
}

TEST(Seams, ScaleRunsOnAcrossTheShortRulersEnd) {
    for (const Seam& s : seams) {
        SCOPED_TRACE(s.name);
        const Bitmap short_face = s.face(s.short_state);
        const Bitmap long_face = s.face(s.long_state);
        for (int line = s.seam; line <= s.edges_until; ++line) {
            const std::string before = s.across(short_face, line, picture_offset, s.breadth);
            const std::string after = s.across(long_face, line, picture_offset, s.breadth);
            const auto near = static_cast<std::size_t>(s.near_edge);
            const auto far = static_cast<std::size_t>(s.far_edge);
            EXPECT_EQ(after.substr(0, near), before.substr(0, near)) << line;
            EXPECT_EQ(after.substr(far), before.substr(far)) << line;
            if (line < s.whole_until) {
                EXPECT_EQ(after, before) << line;
            }
        }
        const int short_end = (short_face.*s.length)() - 1;
        EXPECT_EQ(s.across(long_face, short_end, picture_offset, s.breadth), s.end_line_lengthened);
    }
}

}  // namespace
