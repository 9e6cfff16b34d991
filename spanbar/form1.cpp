/*
 * Describes the horizontal ruler as data: pictures, glyphs, hints, icon and a table of four
 * layouts. description() gathers these into one value, and TForm1 hands it to the shared form,
 * adding no behaviour of its own. The button positions, the glyph strips and the hints are
 * parallel lists of nine, so a change of order in one must be made in the others.
 */
#include "spanbar/form1.h"

#include "spanbar/program_art.h"
#include "spanbar/scale_pictures.h"

namespace spanbar {

namespace {

using ruler::ImagePlacement;
using ruler::LayoutRow;
using ruler::Point;

// One row across the middle of the scale: the nudges, the sibling start and
// quit, then stay-on-top, length and scale switches (BitBtn7, BitBtn9, BitBtn8).
constexpr std::array<Point, 9> numbered_buttons{{{174, 19},
                                                 {191, 19},
                                                 {208, 19},
                                                 {225, 19},
                                                 {273, 19},
                                                 {290, 19},
                                                 {347, 19},
                                                 {381, 19},
                                                 {364, 19}}};
// Same button order as above, four pixels lower in a window eight pixels taller. In both lists the
// last two entries run against the screen order: the eighth stands right of the ninth.
constexpr std::array<Point, 9> pixel_buttons{{{116, 23},
                                              {133, 23},
                                              {150, 23},
                                              {167, 23},
                                              {233, 23},
                                              {250, 23},
                                              {325, 23},
                                              {359, 23},
                                              {342, 23}}};

constexpr ImagePlacement hidden{};
constexpr ImagePlacement shown_at(int x, int y) { return {true, {x, y}}; }

// Rows: numbered short, numbered long, pixel short, pixel long. In a long row the extension ends
// on the window's edge (558 + 187 = 745, 491 + 309 = 800) and overlaps the main piece by 21 or 9
// columns. In a short row it starts at 581 or 504, beyond the window's width.
constexpr ruler::LayoutTable layout{{
    {.window = {579, 51},
     .images = {shown_at(0, 1), shown_at(581, 1), hidden, hidden},
     .buttons = numbered_buttons},
    {.window = {745, 51},
     .images = {shown_at(0, 1), shown_at(558, 1), hidden, hidden},
     .buttons = numbered_buttons},
    {.window = {500, 59},
     .images = {hidden, hidden, shown_at(0, 1), shown_at(504, 1)},
     .buttons = pixel_buttons},
    {.window = {800, 59},
     .images = {hidden, hidden, shown_at(0, 1), shown_at(491, 1)},
     .buttons = pixel_buttons},
}};

}  // namespace

// The client size repeats the window of the layout's first row. Control sizes are not picture
// sizes: the second control is 269 x 52, its drawing 187 x 49.
ruler::RulerDescription description() {
    return {
        .client_size = {579, 51},
        .pictures = {{
            {.number = 1, .control_size = {579, 52}, .drawing = numbered_main_piece},
            {.number = 2, .control_size = {269, 52}, .drawing = numbered_extension_piece},
            {.number = 3, .control_size = {500, 58}, .drawing = pixel_main_piece},
            {.number = 4, .control_size = {309, 58}, .drawing = pixel_extension_piece},
        }},
        .glyphs = glyph_strips(),
        .hints = {"", "", "", "", "Dropbar", "Quit", "OnTop", "Expand", ""},
        .layout = layout,
        .sibling_file_name = "Dropbar.exe",
        .icon = program_icon(),
    };
}

TForm1::TForm1() : TRulerForm(description()) {}

}  // namespace spanbar
