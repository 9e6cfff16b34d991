// The horizontal ruler's four scale pictures, read back from its composed face.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ruler/scale/scale_colors.h"
#include "ruler/scale/scale_fonts.h"
#include "spanbar/scale_pictures.h"
#include "tests/core/picture_probe.h"
#include "tests/core/running_ruler.h"

namespace {

using namespace ruler::scale_colors;
using namespace ruler::testing;
using ruler::Bitmap;
using ruler::Rect;

// Pictures stand one client row down; rows below are picture rows.
constexpr int picture_top = 1;
// Rows 0 to 48, with row 24 in the middle; the pixel scale's 57 rows have their middle at row 28.
constexpr int numbered_height = 49;
constexpr int pixel_height = 57;

Bitmap face(const RulerState& state) { return bare_face<RunningSpanbar>(state); }

std::string numbered_column(const Bitmap& face, int x) {
    return column_text(face, x, picture_top, numbered_height);
}
std::string pixel_column(const Bitmap& face, int x) {
    return column_text(face, x, picture_top, pixel_height);
}
// The row counts from the picture's top, so row 10 is read from client row 11.
char at(const Bitmap& face, int x, int row) {
    return colour_letter(face.pixel(x, picture_top + row));
}

// The gaps repeat 82, 83, 83, which adds up to 248 for three units: 248, 496 and 744 are whole
// multiples. The short ruler ends on the eighth tick, 578, and the long one on the tenth, 744.
constexpr std::array<int, 10> unit_ticks{0, 82, 165, 248, 330, 413, 496, 578, 661, 744};

// The sizes fit the lengthened faces: the numbered extension starts at column 558 and 558 + 187 =
// 745 columns, and the pixel extension starts at 491 and 491 + 309 = 800.
TEST(SpanbarPictures, HaveTheirSizesAndOnlyTheFiveColours) {
    struct Case {
        const char* name;
        Bitmap picture;
        ruler::Size size;
        bool blue;
    };
    const Case cases[] = {
        {"Image1", drawn_alone(spanbar::numbered_main_piece), {579, 49}, false},
        {"Image2", drawn_alone(spanbar::numbered_extension_piece), {187, 49}, false},
        {"Image3", drawn_alone(spanbar::pixel_main_piece), {500, 57}, true},
        {"Image4", drawn_alone(spanbar::pixel_extension_piece), {309, 57}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.size(), c.size);
        // ASSERT stops at the first wrong pixel, where EXPECT could report thousands.
        for (ruler::Rgb pixel : c.picture.pixels()) ASSERT_TRUE(is_scale_colour(pixel));
        EXPECT_EQ(bounds_of(c.picture, c.picture.bounds(), blue).has_value(), c.blue);
    }
}

TEST(SpanbarNumberedScale, UnitTicksStandEvery82Or83Columns) {
    const std::vector<int> unit_widths{82, 83, 83, 82, 83, 83, 82, 83, 83};
    for (const RulerState& state : {numbered_short, numbered_long}) {
        SCOPED_TRACE(state.name);
        const Bitmap shown = face(state);
        std::vector<int> found;
        for (int x = 0; x < shown.width(); ++x) {
            // Only a unit tick reaches row 10, and its twin row 38.
            if (at(shown, x, 10) == '#' && at(shown, x, 38) == '#') found.push_back(x);
        }
        // A state without clicks is the short ruler, with ticks 0 to 7; the long one has ticks 0
        // to 9.
        const std::size_t count = state.clicks.empty() ? 8 : 10;
        EXPECT_EQ(found, std::vector<int>(unit_ticks.begin(), unit_ticks.begin() + count));
        std::vector<int> widths;
        for (std::size_t k = 1; k < found.size(); ++k) widths.push_back(found[k] - found[k - 1]);
        // There is one gap fewer than there are ticks, hence count - 1.
        EXPECT_EQ(widths, std::vector<int>(unit_widths.begin(), unit_widths.begin() + count - 1));
    }
}

// The tick on a column, told by its top edge zone (rows 0 to 10).
char tick_kind(const Bitmap& shown, int x) {
    // Eleven rows are just enough to tell a unit tick from a half: the first fills row 10, the
    // second stops at row 9.
    const std::string top = column_text(shown, x, picture_top, 11);
    if (top == "###########") return 'U';
    if (top == "##########.") return 'h';
    if (top == "#######....") return 'q';
    if (top == ".rrrrr.....") return 'e';
    if (top == ".gggg......") return 's';
    if (top == "..g........") return 'f';
    if (top == "...........") return '-';
    // A pattern that fits no kind still gets a letter, so it turns up in the found ticks and fails
    // the comparison instead of passing for a blank column.
    return '?';
}

TEST(SpanbarNumberedScale, UnitsAreCutIntoSixteenths) {
    using Tick = std::pair<int, char>;  // offset from the unit's own tick, kind
    // Entry j stands (j + 1) sixteenths into the unit: j = 7 is 8/16, the half, j = 3 and 11 are
    // the quarters, and j = 1, 5, 9 and 13 the eighths.
    constexpr std::string_view kinds = "sesqseshsesqses";
    // For units 82 columns wide, with the half at 41.
    constexpr std::array<int, 15> pattern_a{5,  10, 15, 21, 26, 31, 36, 41,
                                            46, 51, 56, 61, 67, 72, 77};
    // For units 83 columns wide. The first seven offsets are the same as above; from the half on,
    // each is one column further right, so the extra column lies just before the half.
    constexpr std::array<int, 15> pattern_b{5,  10, 15, 21, 26, 31, 36, 42,
                                            47, 52, 57, 62, 68, 73, 78};

    const Bitmap shown = face(numbered_long);
    // Ten ticks bound nine units, so the last start is tick 8 and its end tick 9.
    for (std::size_t k = 0; k + 1 < unit_ticks.size(); ++k) {
        SCOPED_TRACE("unit " + std::to_string(k));
        const int start = unit_ticks[k];
        const int next = unit_ticks[k + 1];
        // Unit 0 runs from 0 to 82 and takes pattern_a; unit 1 runs from 82 to 165, which is 83
        // columns, and takes pattern_b.
        const auto& offsets = next - start == 82 ? pattern_a : pattern_b;
        std::vector<Tick> expected;
        for (std::size_t j = 0; j < offsets.size(); ++j) expected.push_back({offsets[j], kinds[j]});

        std::vector<Tick> found;
        // The columns right beside the two unit ticks are left out, since they carry marks of kind
        // 'f' that are no sixteenths. They are checked on their own below.
        for (int x = start + 2; x <= next - 2; ++x) {
            if (tick_kind(shown, x) != '-') found.push_back({x - start, tick_kind(shown, x)});
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(tick_kind(shown, start + 1), 'f');
        EXPECT_EQ(tick_kind(shown, next - 1), 'f');
    }
}

TEST(SpanbarScales, BottomEdgeMirrorsTheTop) {
    struct Case {
        const RulerState& state;
        int height;
        // Only this many rows are compared, because the labels further in are written upright and
        // have no mirror image.
        int mirrored_rows;  // from each edge
    };
    const Case cases[] = {{numbered_short, numbered_height, 17},
                          {numbered_long, numbered_height, 17},
                          {pixel_short, pixel_height, 10},
                          {pixel_long, pixel_height, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.name);
        const Bitmap shown = face(c.state);
        for (int x = 0; x < shown.width(); ++x) {
            const std::string column = column_text(shown, x, picture_top, c.height);
            const std::string top = column.substr(0, static_cast<std::size_t>(c.mirrored_rows));
            // Read backwards from the last row, so that row 48 of a numbered column is compared
            // with row 0, and row 32 with row 16.
            const std::string bottom(column.rbegin(), column.rbegin() + c.mirrored_rows);
            ASSERT_EQ(top, bottom) << "column " << x;
        }
    }
}

TEST(SpanbarNumberedScale, UnitTicksOnEvenColumnsJoinTheirDashes) {
    // Rows 0 to 16 and 32 to 48: the edge zones and fine bands, without the digits.
    const auto edge_bands = [](const std::string& column) {
        // Seventeen rows from each edge make 34 characters; rows 17 to 31 are dropped.
        return column.substr(0, 17) + column.substr(32);
    };
    const std::string joined = line_of(34, '#');
    // Ink in rows 0 to 10 and 38 to 48. The twelve blanks are rows 11 to 16 and 32 to 37, six in
    // each fine band.
    const std::string alone = line_of(11, '#') + line_of(12, '.') + line_of(11, '#');
    const Bitmap shown = face(numbered_long);
    for (int x : {82, 248, 330, 496, 578}) {
        EXPECT_EQ(edge_bands(numbered_column(shown, x)), joined) << x;
    }
    // The dashes of the fine bands stand on even columns. A tick on an odd column such as 165
    // therefore has none of its own, but one on each side, at 164 and 166.
    for (int x : {165, 413, 661}) {
        EXPECT_EQ(edge_bands(numbered_column(shown, x)), alone) << x;
        EXPECT_EQ(numbered_column(shown, x - 1).substr(11, 6), "######") << x - 1;
        EXPECT_EQ(numbered_column(shown, x + 1).substr(11, 6), "######") << x + 1;
    }
}

// Columns that carry ink in the digit rows, as runs.
std::vector<std::pair<int, int>> digit_spans(const Bitmap& shown) {
    std::vector<std::pair<int, int>> spans;
    for (int x = 0; x < shown.width(); ++x) {
        // Picture rows 20 to 28, the nine rows of a large digit. Columns without '#' there end the
        // current run.
        if (column_text(shown, x, picture_top + 20, 9).find('#') == std::string::npos) continue;
        // A column next to the last run extends it; after a gap a new run begins, with its first
        // and last column the same.
        if (!spans.empty() && spans.back().second == x - 1) {
            spans.back().second = x;
        } else {
            spans.push_back({x, x});
        }
    }
    return spans;
}

TEST(SpanbarNumberedScale, DigitsStandAgainstTheirTicks) {
    const Bitmap short_face = face(numbered_short);
    const Bitmap long_face = face(numbered_long);
    using Spans = std::vector<std::pair<int, int>>;
    // Both ends are inclusive, so {162, 167} is six columns wide. The 1 takes only four, 80 to 83.
    const Spans zero_to_six{{0, 5},     {80, 83},   {162, 167}, {245, 250},
                            {327, 332}, {411, 416}, {494, 499}};
    Spans short_spans = zero_to_six;
    // Beside its tick the 7 would cover 576 to 581, but the short ruler's last column is 578, so
    // it stands three columns further left.
    short_spans.push_back({573, 578});
    Spans long_spans = zero_to_six;
    // The 7 now has room on both sides of its tick. The 9 ends on column 744, the last one, as the
    // 7 does on the short ruler.
    long_spans.insert(long_spans.end(), {{576, 581}, {659, 664}, {739, 744}});
    EXPECT_EQ(digit_spans(short_face), short_spans);
    EXPECT_EQ(digit_spans(long_face), long_spans);
    for (int k = 0; k < 10; ++k) {
        if (k == 1) continue;  // narrow, below
        const int left = long_spans[static_cast<std::size_t>(k)].first;
        // The runs only prove where the ink begins and ends; this compares the shape of each
        // digit, six columns by nine rows.
        EXPECT_EQ(rows_at(long_face, {left, picture_top + 20}, {6, 9}),
                  glyph_rows(ruler::large_digit(k)))
            << k;
    }
}

TEST(SpanbarNumberedScale, TheOneIsNarrowWithItsStemOnTheTick) {
    const Bitmap shown = face(numbered_short);
    // Columns 82 and 83 are the stem, inked through all nine rows; 80 and 81 carry just the flag,
    // in the digit's second row.
    for (int x : {82, 83}) EXPECT_EQ(column_text(shown, x, picture_top + 20, 9), "#########") << x;
    for (int x : {80, 81}) EXPECT_EQ(column_text(shown, x, picture_top + 20, 9), ".#.......") << x;
    EXPECT_EQ(column_text(shown, 84, picture_top + 20, 9), ".........");
}

TEST(SpanbarNumberedScale, ShortRulerEndsWithTheSevenPushedOntoItsEndLine) {
    const Bitmap shown = face(numbered_short);
    // Only the first five columns of the 7 are compared. Its sixth falls on column 578, where it
    // merges with the end line, and is checked as part of that line.
    EXPECT_EQ(rows_at(shown, {573, picture_top + 20}, {5, 9}),
              glyph_rows(ruler::large_digit(7).columns(0, 5)));
    EXPECT_EQ(numbered_column(shown, 578), line_of(49, '#', {19, 22}));
}

TEST(SpanbarPictures, FirstAndLastColumns) {
    const std::string numbered_end = line_of(49, '#', {20, 28});
    // Column 558 is even and carries no tick, so only the two fine bands show: rows 11 to 16 and
    // 32 to 37.
    const std::string dashes_only = "...........######...............######...........";
    const std::string pixel_end = line_of(57, '#');
    const std::string odd_column = ".###" + line_of(49, '.') + "###.";
    struct Case {
        const RulerState& state;
        int x;
        std::string column;
    };
    const Case cases[] = {
        {numbered_short, 0, numbered_end}, {numbered_long, 0, numbered_end},
        {numbered_long, 558, dashes_only}, {numbered_long, 744, numbered_end},
        {pixel_short, 0, pixel_end},       {pixel_long, 0, pixel_end},
        {pixel_long, 491, odd_column},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state.name) + ", column " + std::to_string(c.x));
        const Bitmap shown = face(c.state);
        // The expected string sets how many rows are read: 49 on the numbered scale, 57 on the
        // pixel scale.
        const int rows = static_cast<int>(c.column.size());
        EXPECT_EQ(column_text(shown, c.x, picture_top, rows), c.column);
    }
}

TEST(SpanbarPixelScale, MarksStandOnTheColumnsTheyClose) {
    for (const RulerState& state : {pixel_short, pixel_long}) {
        SCOPED_TRACE(state.name);
        const Bitmap shown = face(state);
        const int last = shown.width() - 1;
        for (int x = 0; x <= last; ++x) {
            // Column 0 is the end line; the last column's end mark heads like a 100-pixel mark.
            const std::string edge = x == 0 ? line_of(10, '#') : pixel_mark_edge(x);
            ASSERT_EQ(column_text(shown, x, picture_top, 10), edge) << x;
        }
        // Columns count from 0, so the mark for 100 pixels closes on column 99. The loop stops
        // short of the last column, whose mark leaves a longer gap for its label.
        for (int x = 99; x < last; x += 100) {
            const std::string column = pixel_column(shown, x);
            // Rows 0 to 24 and 32 to 56 are the mark; the seven rows between are left to the
            // centre label and are not compared here.
            EXPECT_EQ(column.substr(0, 25), "#g" + line_of(23, '#')) << x;
            EXPECT_EQ(column.substr(32), line_of(23, '#') + "g#") << x;
        }
        const std::string end_mark = pixel_column(shown, last);
        // Solid down to row 18 and again from row 38. The 19 rows between hold the three digits
        // written downwards.
        EXPECT_EQ(end_mark.substr(0, 19), "#g" + line_of(17, '#'));
        EXPECT_EQ(end_mark.substr(38), line_of(17, '#') + "g#");
    }
}

TEST(SpanbarPixelScale, TwoDigitLabelsShowOnlyTheTensDigit) {
    struct Case {
        int count;
        char tens;
    };
    // Counts above 100 show that the hundreds are left out as well: 250 is labelled with a 5 above
    // a 0.
    const Case cases[] = {{10, '1'}, {110, '1'}, {250, '5'}, {510, '1'}, {790, '9'}};
    const Bitmap shown = face(pixel_long);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Both glyphs centred on the mark: three columns wide, the 1 alone on it.
        std::vector<std::string> tens = small_text_rows(std::string(1, c.tens));
        if (c.tens == '1') {
            // The 1 is a single column wide, so a blank on each side brings it to the three
            // columns read from the face.
            for (std::string& row : tens) row = "." + row + ".";
        }
        const int x = c.count - 1;
        // The label appears twice, in rows 10 to 20 and 36 to 46. Each time the tens digit takes
        // five rows, one row stays blank and the 0 follows.
        for (int top : {10, 36}) {
            EXPECT_EQ(rows_at(shown, {x - 1, picture_top + top}, {3, 5}), tens);
            EXPECT_EQ(rows_at(shown, {x - 1, picture_top + top + 6}, {3, 5}), small_text_rows("0"));
        }
    }
}

TEST(SpanbarPixelScale, CentreLabelsStandAcrossTheirMarks) {
    struct Case {
        const RulerState& state;
        int count;
        int first;
        int last;
    };
    // Each label is centred on its mark: 95 to 103 around column 99, 194 to 204 around column 199.
    // The short ruler has no case for 500, as its 500 is the end label.
    const Case cases[] = {
        {pixel_short, 100, 95, 103},  {pixel_short, 200, 194, 204}, {pixel_short, 300, 294, 304},
        {pixel_short, 400, 394, 404}, {pixel_long, 400, 394, 404},  {pixel_long, 500, 494, 504},
        {pixel_long, 600, 594, 604},  {pixel_long, 700, 694, 704},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state.name) + ", " + std::to_string(c.count));
        const Bitmap shown = face(c.state);
        const int top = picture_top + 26;
        // The band is a row taller than the label above and below, so equal bounds also prove that
        // these rows are free of black ink.
        const Rect band{c.count - 20, picture_top + 25, c.count + 20, picture_top + 32};
        // The ends in the cases are inclusive while a Rect's right and bottom are not, hence last
        // + 1 and top + 5.
        EXPECT_EQ(bounds_of(shown, band, black), (Rect{c.first, top, c.last + 1, top + 5}));
        EXPECT_EQ(rows_at(shown, {c.first, top}, {c.last - c.first + 1, 5}),
                  small_text_rows(std::to_string(c.count)));
    }
}

TEST(SpanbarPixelScale, EndLabelIsWrittenDownwardsOnTheLastColumn) {
    struct Case {
        const RulerState& state;
        const char* label;
    };
    for (const Case& c : {Case{pixel_short, "500"}, Case{pixel_long, "800"}}) {
        SCOPED_TRACE(c.state.name);
        const Bitmap shown = face(c.state);
        const int x = shown.width() - 1;
        for (int i = 0; i < 3; ++i) {
            // The digits fill the last three columns, in rows 20 to 24, 26 to 30 and 32 to 36. The
            // rows checked below are the blank ones around and between them.
            EXPECT_EQ(rows_at(shown, {x - 2, picture_top + 20 + 6 * i}, {3, 5}),
                      small_text_rows(std::string(1, c.label[i])));
        }
        for (int row : {19, 25, 31, 37}) EXPECT_EQ(at(shown, x, row), '.') << row;
    }
}

TEST(SpanbarPixelScale, MainPieceSaysPixelsInBlue) {
    const Bitmap shown = face(pixel_short);
    // The exact bounds leave no room for blue anywhere else on the face.
    EXPECT_EQ(bounds_of(shown, shown.bounds(), blue),
              (Rect{39, picture_top + 26, 61, picture_top + 31}));
    EXPECT_EQ(rows_at(shown, {39, picture_top + 26}, {22, 5}), small_text_rows("PIXELS", 'b'));
    // The same holds from column 491 on, where the long ruler shows its extension.
    EXPECT_FALSE(bounds_of(face(pixel_long), {491, 0, 800, 59}, blue).has_value());
}

TEST(SpanbarPictures, WhiteUnderAndAroundEveryButton) {
    for (const RulerState& state : all_states) {
        SCOPED_TRACE(state.name);
        // A new ruler for each state, since the clicks are counted from the state the program
        // starts in.
        RunningSpanbar ruler;
        for (ruler::RulerButton button : state.clicks) ruler.click(button);
        std::vector<Rect> buttons;
        for (int n = 1; n <= 9; ++n)
            buttons.push_back(ruler.form->button(ruler::RulerButton{n}).BoundsRect());
        const Bitmap shown = face_without_buttons(*ruler.form);
        for (const Rect& b : buttons) {
            // A Rect's right and bottom are exclusive, so this takes in the button's own area and
            // a rim one pixel wide on all four sides.
            EXPECT_TRUE(all_white(shown, {b.left - 1, b.top - 1, b.right + 1, b.bottom + 1}));
        }
    }
}

}  // namespace
