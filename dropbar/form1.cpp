#include "dropbar/form1.h"

#include "dropbar/scale_pictures.h"
#include "ruler/glyph_strips.h"

namespace dropbar {

namespace {

using ruler::ImagePlacement;
using ruler::Point;

// One column down the middle of the scale: the nudges, the sibling start and
// quit, then stay-on-top, length and scale switches (BitBtn7, BitBtn9, BitBtn8).
constexpr std::array<Point, 9> numbered_buttons{{{18, 95}, {18, 110}, {18, 125}, {18, 140},
                                                 {18, 193}, {18, 208}, {18, 267}, {18, 297},
                                                 {18, 282}}};
constexpr std::array<Point, 9> pixel_buttons{{{22, 120}, {22, 135}, {22, 150}, {22, 165},
                                              {22, 235}, {22, 250}, {22, 335}, {22, 365},
                                              {22, 350}}};

constexpr ImagePlacement hidden{};
constexpr ImagePlacement shown_at(int x, int y) { return {true, {x, y}}; }

// Columns: Image1 (the numbered extension piece), Image2 (its main piece), Image3, Image4.
constexpr ruler::LayoutTable layout{{
    {{51, 331}, {shown_at(1, 333), shown_at(1, 0), hidden, hidden}, numbered_buttons},
    {{51, 579}, {shown_at(1, 320), shown_at(1, 0), hidden, hidden}, numbered_buttons},
    {{59, 400}, {hidden, hidden, shown_at(1, 0), shown_at(1, 403)}, pixel_buttons},
    {{59, 600}, {hidden, hidden, shown_at(1, 0), shown_at(1, 393)}, pixel_buttons},
}};

}  // namespace

ruler::RulerDescription description() {
    return {
        {104, 331},
        {{
            {2, {50, 497}, numbered_main_piece()},
            {1, {50, 252}, numbered_extension_piece()},
            {3, {58, 400}, pixel_main_piece()},
            {4, {58, 252}, pixel_extension_piece()},
        }},
        ruler::glyph_strips(ruler::Program::Dropbar),
        {"", "", "", "", "Spanbar", "Quit", "OnTop", "Expand", ""},
        layout,
        "Spanbar.exe",
        ruler::program_icon(ruler::Program::Dropbar),
    };
}

TForm1::TForm1() : TRulerForm(description()) {}

void TForm1::FormCreate() {
    SetWidth(51);
    Image1->SetHeight(260);
}

void TForm1::BitBtn8Exit() {
    BitBtn8->SetEnabled(true);
    BitBtn8->SetLayout(ruler::TButtonLayout::blGlyphRight);
}

}  // namespace dropbar
