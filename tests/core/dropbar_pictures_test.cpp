// The vertical ruler's four scale pictures, read back from its composed face.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dropbar/scale_pictures.h"
#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"
#include "tests/core/picture_probe.h"
#include "tests/core/running_ruler.h"

namespace {

using namespace ruler::scale_colors;
using namespace ruler::testing;
using ruler::Bitmap;
using ruler::Rect;

// Pictures stand one client column in; columns below are picture columns.
constexpr int picture_left = 1;
// Width in columns of both numbered pieces; the pixel pieces are 57 wide. Reading a row with the
// wrong one would cut off its right edge or run past the picture.
constexpr int numbered_width = 49;
constexpr int pixel_width = 57;

Bitmap face(const RulerState& state) { return bare_face<RunningDropbar>(state); }

// The text holds one letter per picture column, so index 0 is client column 1 and a substr offset
// can be read as a picture column.
std::string numbered_row(const Bitmap& face, int y) {
    return row_text(face, y, picture_left, numbered_width);
}
std::string pixel_row(const Bitmap& face, int y) {
    return row_text(face, y, picture_left, pixel_width);
}

// The counts of a picture add up to its whole area: for Image2, 13334 + 2453 + 160 + 272 = 16219 =
// 49 x 331. A change that recolours even one pixel therefore shifts two counts, and a colour that
// does not belong adds an entry of its own to the map, which also fails the comparison.
TEST(DropbarPictures, CountsOfEachColour) {
    struct Case {
        const char* name;
        Bitmap picture;
        ruler::Size size;
        std::map<char, int> counts;
    };
    const Case cases[] = {
        {"Image2",
         drawn_alone(dropbar::numbered_main_piece),
         {49, 331},
         {{'.', 13334}, {'#', 2453}, {'r', 160}, {'g', 272}}},
        {"Image1",
         drawn_alone(dropbar::numbered_extension_piece),
         {49, 259},
         {{'.', 10428}, {'#', 1919}, {'r', 130}, {'g', 214}}},
        {"Image3",
         drawn_alone(dropbar::pixel_main_piece),
         {57, 400},
         {{'.', 19191}, {'#', 2962}, {'r', 510}, {'g', 80}, {'b', 57}}},
        {"Image4",
         drawn_alone(dropbar::pixel_extension_piece),
         {57, 207},
         {{'.', 9956}, {'#', 1549}, {'r', 252}, {'g', 42}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.size(), c.size);
        std::map<char, int> counts;
        for (ruler::Rgb pixel : c.picture.pixels()) ++counts[colour_letter(pixel)];
        EXPECT_EQ(counts, c.counts);
    }
}

// The tick on a row, told by its left edge zone (columns 0 to 10).
char tick_kind(const Bitmap& shown, int y) {
    // Eleven columns are enough to tell the ticks apart, and the whole pattern has to match. An
    // edge that fits none of them becomes '?', a key the expected map lacks, so a damaged tick
    // fails the test instead of being skipped.
    const std::string edge = row_text(shown, y, picture_left, 11);
    if (edge == "###########") return 'U';
    if (edge == "##########.") return 'h';
    if (edge == "#######....") return 'q';
    if (edge == ".rrrrr.....") return 'e';
    if (edge == ".gggg......") return 's';
    if (edge == "..g........") return 'f';
    if (edge == "...........") return '-';
    return '?';
}

// Each list holds all rows of one kind of tick in the long ruler, whose rows run from 0 to 578.
// The 'f' rows are the neighbours of the 'U' rows: 81 and 83 around 82, but only 1 after row 0 and
// only 577 before row 578, since the ends have one neighbour each.
TEST(DropbarNumberedScale, TicksStandOnTheirRows) {
    const std::map<char, std::vector<int>> expected{
        {'U', {0, 82, 165, 248, 330, 413, 496, 578}},
        {'h', {41, 123, 206, 289, 371, 454, 537}},
        {'q', {21, 61, 103, 144, 186, 227, 269, 309, 351, 392, 434, 475, 517, 557}},
        {'e', {10,  31,  51,  72,  92,  113, 134, 155, 175, 196, 217, 238, 258, 279,
               299, 320, 340, 361, 382, 403, 423, 444, 465, 486, 506, 527, 547, 568}},
        {'s', {5,   15,  26,  36,  46,  56,  67,  77,  87,  97,  108, 118, 129, 139,
               150, 160, 170, 180, 191, 201, 212, 222, 233, 243, 253, 263, 274, 284,
               294, 304, 315, 325, 335, 345, 356, 366, 377, 387, 398, 408, 418, 428,
               439, 449, 460, 470, 481, 491, 501, 511, 522, 532, 542, 552, 563, 573}},
        {'f', {1, 81, 83, 164, 166, 247, 249, 329, 331, 412, 414, 495, 497, 577}},
    };
    const Bitmap shown = face(numbered_long);
    std::map<char, std::vector<int>> found;
    for (int y = 0; y < shown.height(); ++y) {
        const char kind = tick_kind(shown, y);
        // Rows are visited from the top down, so each list comes out ascending like the expected
        // ones. Blank rows are left out; a missing or an extra tick changes a list's length.
        if (kind != '-') found[kind].push_back(y);
    }
    EXPECT_EQ(found, expected);
}

// Columns 11 to 16 carry a dash on even rows and stay white on odd ones. A unit tick covers
// columns 0 to 10, so on an even row such as 82 it runs on into the dash for 17 columns, while on
// an odd row such as 165 it stops after 11 and leaves 6 white. Moving a unit tick by one row
// therefore changes how long it looks.
TEST(DropbarNumberedScale, FineBandCombsEveryEvenRowAndJoinsEvenUnitTicks) {
    for (const RulerState& state : {numbered_short, numbered_long}) {
        SCOPED_TRACE(state.name);
        const Bitmap shown = face(state);
        for (int y = 0; y < shown.height(); ++y) {
            const std::string dash = y % 2 == 0 ? "######" : "......";
            ASSERT_EQ(numbered_row(shown, y).substr(11, 6), dash) << y;
        }
    }
    const Bitmap shown = face(numbered_long);
    for (int y : {82, 248, 496}) {
        EXPECT_EQ(numbered_row(shown, y).substr(0, 17), line_of(17, '#')) << y;
    }
    for (int y : {165, 413}) {
        EXPECT_EQ(numbered_row(shown, y).substr(0, 17), line_of(11, '#') + line_of(6, '.')) << y;
    }
}

// Only the edge zones are compared, because the numbers and labels between them are not
// symmetrical. For the 49 columns of the numbered scale, columns 0 to 16 are held against 48 down
// to 32; for the 57 of the pixel scale, 0 to 10 against 56 down to 46.
TEST(DropbarScales, RightEdgeMirrorsTheLeft) {
    struct Case {
        const RulerState& state;
        int width;
        int mirrored_columns;  // from each edge
    };
    const Case cases[] = {{numbered_short, numbered_width, 17},
                          {numbered_long, numbered_width, 17},
                          {pixel_short, pixel_width, 11},
                          {pixel_long, pixel_width, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.name);
        const Bitmap shown = face(c.state);
        for (int y = 0; y < shown.height(); ++y) {
            const std::string row = row_text(shown, y, picture_left, c.width);
            const std::string left = row.substr(0, static_cast<std::size_t>(c.mirrored_columns));
            // Built from reverse iterators, so the text is already turned round and plain equality
            // means a mirror image.
            const std::string right(row.rbegin(), row.rbegin() + c.mirrored_columns);
            ASSERT_EQ(left, right) << "row " << y;
        }
    }
}

// A digit is nine rows high and normally has its fifth row on the unit tick: the 1 starts at 78
// for the tick at 82. At the ends it is pushed inside the picture. The 4 starts at 322 in the
// short ruler, so that it finishes on the last row, 330, but at 326 in the long one, where the
// scale goes on below it.
TEST(DropbarNumberedScale, NumbersStandOnTheirUnitTicks) {
    struct Case {
        const RulerState& state;
        int k;
        int top;  // client row
    };
    const Case cases[] = {
        {numbered_short, 0, 0},   {numbered_short, 1, 78},  {numbered_short, 2, 161},
        {numbered_short, 3, 244}, {numbered_short, 4, 322}, {numbered_long, 4, 326},
        {numbered_long, 5, 409},  {numbered_long, 6, 492},  {numbered_long, 7, 570},
    };
    const std::string blank_strip = line_of(15, '.');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state.name) + ", " + std::to_string(c.k));
        const Bitmap shown = face(c.state);
        const int last_row = shown.height() - 1;
        const std::vector<std::string> glyph = glyph_rows(ruler::large_digit(c.k));
        for (int row = 0; row < 9; ++row) {
            const int y = c.top + row;
            // An end line crosses the digit's first or last row.
            if (y == 0 || y == last_row) continue;
            EXPECT_EQ(numbered_row(shown, y).substr(21, 6), glyph[static_cast<std::size_t>(row)])
                << "row " << y;
        }
        // The rows just above and below the digit must be white from column 17 to 31, the whole
        // strip between the two fine bands. This catches a digit that is drawn a row off or is too
        // tall. Rows outside the picture, such as -1 for the 0, and the end lines themselves are
        // skipped.
        for (int y : {c.top - 1, c.top + 9}) {
            if (y <= 0 || y >= last_row) continue;
            EXPECT_EQ(numbered_row(shown, y).substr(17, 15), blank_strip) << y;
        }
    }
}

// The columns listed are the white gaps in an otherwise black line of 49, left beside the strokes
// of the digit that meets it. They differ with the digit: row 330 closes the short ruler at the 4,
// row 578 the long one at the 7.
TEST(DropbarNumberedScale, EndLinesBreakAroundTheirDigits) {
    struct Case {
        const RulerState& state;
        int y;
        std::initializer_list<int> white;
    };
    const Case cases[] = {
        {numbered_short, 0, {21, 26}},
        {numbered_short, 330, {23, 26}},
        {numbered_long, 0, {21, 26}},
        {numbered_long, 578, {21, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state.name) + ", row " + std::to_string(c.y));
        EXPECT_EQ(numbered_row(face(c.state), c.y), line_of(49, '#', c.white));
    }
    // The extension piece's first row carries an eighth tick and is no end line.
    EXPECT_EQ(numbered_row(face(numbered_long), 320),
              ".rrrrr.....######...............######.....rrrrr.");
}

TEST(DropbarPixelScale, ShortRulerEndsWithThe400OnItsEndLine) {
    // The end line breaks around the foot of "400".
    std::string end_line = line_of(57, '#', {24, 26, 30, 34});
    // The second column from either edge is green even on the end line; column 55 mirrors column
    // 1.
    end_line[1] = end_line[55] = 'g';
    EXPECT_EQ(pixel_row(face(pixel_short), 399), end_line);
}

// A mark stands on the last row of the pixels it counts, so the mark for 100 is on row 99, not
// 100. The lines at the hundreds leave columns 21 to 35 open for their label, which is why only
// the 21 columns on either side are compared.
TEST(DropbarPixelScale, MarksStandOnTheRowsTheyClose) {
    for (const RulerState& state : {pixel_short, pixel_long}) {
        SCOPED_TRACE(state.name);
        const Bitmap shown = face(state);
        EXPECT_EQ(pixel_row(shown, 0), line_of(57, '#'));
        for (int y = 1; y < shown.height(); ++y) {
            ASSERT_EQ(row_text(shown, y, picture_left, 10), pixel_mark_edge(y)) << y;
        }
        for (int y = 99; y < shown.height(); y += 100) {
            const std::string row = pixel_row(shown, y);
            EXPECT_EQ(row.substr(0, 21), "#g" + line_of(19, '#')) << y;
            EXPECT_EQ(row.substr(36), line_of(19, '#') + "g#") << y;
        }
    }
    EXPECT_EQ(pixel_row(face(pixel_short), 2), line_of(57, '.'));
}

// The tens are labelled with their last two digits, twice per row: row 109 closes 110 pixels and
// reads "10". The hundreds are written in full, once. A label is five rows high and centred on its
// mark, so its top is two rows above, as 97 is for row 99. On a ruler's last row it moves up to
// end there: "400" starts at 395 in the short ruler, but at 397 in the long one.
TEST(DropbarPixelScale, LabelsStandOnTheirMarks) {
    struct Case {
        const RulerState& state;
        int y;  // the mark's row
        std::string text;
        int top;
        std::vector<int> lefts;  // one label per left column
    };
    const Case cases[] = {
        {pixel_short, 9, "10", 7, {11, 41}},     {pixel_short, 109, "10", 107, {11, 41}},
        {pixel_short, 189, "90", 187, {11, 39}}, {pixel_long, 209, "10", 207, {11, 41}},
        {pixel_long, 589, "90", 587, {11, 39}},  {pixel_short, 99, "100", 97, {24}},
        {pixel_short, 199, "200", 197, {23}},    {pixel_short, 299, "300", 297, {23}},
        {pixel_short, 399, "400", 395, {23}},    {pixel_long, 399, "400", 397, {23}},
        {pixel_long, 499, "500", 497, {23}},     {pixel_long, 599, "600", 595, {23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state.name) + ", row " + std::to_string(c.y));
        const Bitmap shown = face(c.state);
        const std::vector<std::string> text = small_text_rows(c.text);
        const int width = static_cast<int>(text.front().size());
        std::vector<int> lefts;
        // All positions between the two 11-column edges are tried and all matches kept, so a label
        // that is missing, shifted or drawn once too often changes the list.
        for (int x = 11; x + width <= 46; ++x) {
            std::vector<std::string> found = rows_at(shown, {picture_left + x, c.top}, {width, 5});
            // The bottom end line crosses the foot of "400" in the short ruler.
            if (c.top + 4 == shown.height() - 1) found.back() = text.back();
            if (found == text) lefts.push_back(x);
        }
        EXPECT_EQ(lefts, c.lefts);
    }
}

TEST(DropbarPixelScale, PixelsIsStackedInBlueOnTheMiddleColumn) {
    const Bitmap shown = face(pixel_short);
    EXPECT_EQ(bounds_of(shown, shown.bounds(), blue),
              (Rect{picture_left + 27, 31, picture_left + 31, 66}));
    const std::string word = "PIXELS";
    for (std::size_t i = 0; i < word.size(); ++i) {
        SCOPED_TRACE(word[i]);
        const int top = 31 + 6 * static_cast<int>(i);
        const int left = word[i] == 'I' ? 28 : 27;
        const std::vector<std::string> letter = small_text_rows(word.substr(i, 1), 'b');
        const int width = static_cast<int>(letter.front().size());
        EXPECT_EQ(rows_at(shown, {picture_left + left, top}, {width, 5}), letter);
    }
}

TEST(DropbarPictures, FaceColourBesideThePicturesAndWhiteUnderEveryButton) {
    for (const RulerState& state : all_states) {
        SCOPED_TRACE(state.name);
        RunningDropbar ruler;
        for (ruler::RulerButton button : state.clicks) ruler.click(button);
        const Bitmap composed = ruler.form->compose(ruler::fixed_system_colors);
        for (int x : {0, composed.width() - 1}) {
            for (int y = 0; y < composed.height(); ++y) {
                ASSERT_EQ(composed.pixel(x, y), ruler::fixed_system_colors.face) << x << ", " << y;
            }
        }
        // The bounds are collected after the clicks, because the switches move their buttons;
        // bounds from the starting state would test the wrong places.
        std::vector<Rect> buttons;
        for (int n = 1; n <= 9; ++n)
            buttons.push_back(ruler.form->button(ruler::RulerButton{n}).BoundsRect());
        const Bitmap shown = face_without_buttons(*ruler.form);
        for (const Rect& b : buttons) EXPECT_TRUE(all_white(shown, b));
    }
}

}  // namespace
