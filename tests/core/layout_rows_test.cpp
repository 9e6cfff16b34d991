// Both rulers' layout rows as the length and scale switches reach them, in
// either order and back: window size, pictures and buttons, place kept.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/core/running_ruler.h"

namespace {

using ruler::Point;
using ruler::RulerButton;
using ruler::Size;
using ruler::testing::RunningDropbar;
using ruler::testing::RunningSpanbar;

struct Shown {
    bool visible = false;
    Point at;  // checked only when visible
};

using Clicks = std::vector<RulerButton>;
using Images = std::array<Shown, 4>;  // Image1..Image4

// What a running ruler shows after some clicks from the start.
struct Seen {
    int pixel_scale, expanded, stay_on_top;
    Size window, form;
    std::size_t resizes;  // asked of the window by the clicks
    Point moved_by;
    Images images;
    std::array<Point, 9> buttons;  // BitBtn1..BitBtn9
};

template <class Running>
Seen after(const Clicks& clicks) {
    Running ruler;
    const Point start = ruler.position();
    ruler.window->sizes.clear();
    for (RulerButton button : clicks) ruler.click(button);
    const auto& form = *ruler.form;
    Seen seen{};
    seen.pixel_scale = form.PixelScale;
    seen.expanded = form.Expanded;
    seen.stay_on_top = form.StayOnTop;
    seen.window = ruler.window->size;
    seen.resizes = ruler.window->sizes.size();
    seen.form = {form.Width(), form.Height()};
    seen.moved_by = {ruler.position().x - start.x, ruler.position().y - start.y};
    for (int i = 0; i < 4; ++i) {
        const ruler::TImage& image = form.image(i + 1);
        seen.images[i] = {image.Visible(), {image.Left(), image.Top()}};
    }
    for (int b = 0; b < 9; ++b) {
        const ruler::TBitBtn& button = form.button(RulerButton{b + 1});
        seen.buttons[b] = {button.Left(), button.Top()};
    }
    return seen;
}

struct Program {
    Seen (*after)(const Clicks&);
    Point along;  // the way the button row runs
    // Offsets from BitBtn1, in button number order: neighbours within a group
    // stand 17 (Spanbar) or 15 (Dropbar) pixels apart; BitBtn9 stands between
    // BitBtn7 and BitBtn8.
    std::array<int, 9> numbered_offsets, pixel_offsets;
};

const Program horizontal{after<RunningSpanbar>,
                         {1, 0},
                         {0, 17, 34, 51, 99, 116, 173, 207, 190},
                         {0, 17, 34, 51, 117, 134, 209, 243, 226}};
const Program vertical{after<RunningDropbar>,
                       {0, 1},
                       {0, 15, 30, 45, 98, 113, 172, 202, 187},
                       {0, 15, 30, 45, 115, 130, 215, 245, 230}};

constexpr Shown hidden{};
constexpr Shown at(int x, int y) { return {true, {x, y}}; }

struct RowCase {
    const char* name;
    Program program;
    Clicks clicks;  // from the start row
    int pixel_scale, expanded;
    Size window;
    Images images;
    Point first_button;  // BitBtn1; the others keep their offsets
};

constexpr RulerButton length = RulerButton::length;
constexpr RulerButton scale = RulerButton::scale;

const RowCase row_cases[] = {
    {"Spanbar start", horizontal, Clicks{}, 0, 0, Size{579, 51},
     Images{at(0, 1), at(581, 1), hidden, hidden}, Point{174, 19}},
    {"Spanbar lengthened", horizontal, Clicks{length}, 0, 1, Size{745, 51},
     Images{at(0, 1), at(558, 1), hidden, hidden}, Point{174, 19}},
    {"Spanbar pixel", horizontal, Clicks{scale}, 1, 0, Size{500, 59},
     Images{hidden, hidden, at(0, 1), at(504, 1)}, Point{116, 23}},
    {"Spanbar pixel lengthened in one step", horizontal, Clicks{length, scale}, 1, 1, Size{800, 59},
     Images{hidden, hidden, at(0, 1), at(491, 1)}, Point{116, 23}},
    {"Spanbar pixel then lengthened", horizontal, Clicks{scale, length}, 1, 1, Size{800, 59},
     Images{hidden, hidden, at(0, 1), at(491, 1)}, Point{116, 23}},
    {"Spanbar shortened from pixel lengthened", horizontal, Clicks{scale, length, length}, 1, 0,
     Size{500, 59}, Images{hidden, hidden, at(0, 1), at(504, 1)}, Point{116, 23}},
    {"Spanbar numbered again, still lengthened", horizontal, Clicks{length, scale, scale}, 0, 1,
     Size{745, 51}, Images{at(0, 1), at(558, 1), hidden, hidden}, Point{174, 19}},
    {"Dropbar start", vertical, Clicks{}, 0, 0, Size{51, 331},
     Images{at(1, 333), at(1, 0), hidden, hidden}, Point{18, 95}},
    {"Dropbar lengthened", vertical, Clicks{length}, 0, 1, Size{51, 579},
     Images{at(1, 320), at(1, 0), hidden, hidden}, Point{18, 95}},
    {"Dropbar pixel", vertical, Clicks{scale}, 1, 0, Size{59, 400},
     Images{hidden, hidden, at(1, 0), at(1, 403)}, Point{22, 120}},
    {"Dropbar pixel lengthened in one step", vertical, Clicks{length, scale}, 1, 1, Size{59, 600},
     Images{hidden, hidden, at(1, 0), at(1, 393)}, Point{22, 120}},
};

TEST(LayoutRows, EachStateShowsItsRowWithLeftAndTopKept) {
    for (const RowCase& row : row_cases) {
        SCOPED_TRACE(row.name);
        const Seen seen = row.program.after(row.clicks);
        EXPECT_EQ(seen.pixel_scale, row.pixel_scale);
        EXPECT_EQ(seen.expanded, row.expanded);
        EXPECT_EQ(seen.stay_on_top, 0);
        EXPECT_EQ(seen.window, row.window);
        // Width and height in one step: a window shown between the two would
        // flash a size of no row, and Wine under a window manager may keep it.
        EXPECT_EQ(seen.resizes, row.clicks.size());
        EXPECT_EQ(seen.form, row.window);
        EXPECT_EQ(seen.moved_by, (Point{0, 0}));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(seen.images[i].visible, row.images[i].visible) << "Image" << i + 1;
            if (row.images[i].visible) {
                EXPECT_EQ(seen.images[i].at, row.images[i].at) << "Image" << i + 1;
            }
        }
        const auto& offsets =
            row.pixel_scale == 1 ? row.program.pixel_offsets : row.program.numbered_offsets;
        for (int b = 0; b < 9; ++b) {
            const Point along{row.program.along.x * offsets[b], row.program.along.y * offsets[b]};
            EXPECT_EQ(seen.buttons[b],
                      (Point{row.first_button.x + along.x, row.first_button.y + along.y}))
                << "BitBtn" << b + 1;
        }
    }
}

}  // namespace
