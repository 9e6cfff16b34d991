#include "spanbar/form1.h"

#include "ruler/glyph_strips.h"
#include "spanbar/scale_pictures.h"

namespace spanbar {

namespace {

using ruler::ImagePlacement;
using ruler::LayoutRow;
using ruler::Point;

// One row across the middle of the scale: the nudges, the sibling start and
// quit, then stay-on-top, length and scale switches (BitBtn7, BitBtn9, BitBtn8).
constexpr std::array<Point, 9> numbered_buttons{{{174, 19}, {191, 19}, {208, 19}, {225, 19},
                                                 {273, 19}, {290, 19}, {347, 19}, {381, 19},
                                                 {364, 19}}};
constexpr std::array<Point, 9> pixel_buttons{{{116, 23}, {133, 23}, {150, 23}, {167, 23},
                                              {233, 23}, {250, 23}, {325, 23}, {359, 23},
                                              {342, 23}}};

constexpr ImagePlacement hidden{};
constexpr ImagePlacement shown_at(int x, int y) { return {true, {x, y}}; }

constexpr ruler::LayoutTable layout{{
    {{579, 51}, {shown_at(0, 1), shown_at(581, 1), hidden, hidden}, numbered_buttons},
    {{745, 51}, {shown_at(0, 1), shown_at(558, 1), hidden, hidden}, numbered_buttons},
    {{500, 59}, {hidden, hidden, shown_at(0, 1), shown_at(504, 1)}, pixel_buttons},
    {{800, 59}, {hidden, hidden, shown_at(0, 1), shown_at(491, 1)}, pixel_buttons},
}};

}  // namespace

ruler::RulerDescription description() {
    return {
        {579, 51},
        {{
            {1, {579, 52}, numbered_main_piece()},
            {2, {269, 52}, numbered_extension_piece()},
            {3, {500, 58}, pixel_main_piece()},
            {4, {309, 58}, pixel_extension_piece()},
        }},
        ruler::glyph_strips(ruler::Program::Spanbar),
        {"", "", "", "", "Dropbar", "Quit", "OnTop", "Expand", ""},
        layout,
        "Dropbar.exe",
        ruler::program_icon(ruler::Program::Spanbar),
    };
}

TForm1::TForm1() : TRulerForm(description()) {}

}  // namespace spanbar
