#include "dropbar/form1.h"

#include "dropbar/program_art.h"
#include "dropbar/scale_pictures.h"

namespace dropbar {

namespace {

using ruler::ImagePlacement;
using ruler::Point;

// One column down the middle of the scale: the nudges, the sibling start and
// quit, then stay-on-top, length and scale switches (BitBtn7, BitBtn9, BitBtn8).
constexpr std::array<Point, 9> numbered_buttons{{{18, 95},
                                                 {18, 110},
                                                 {18, 125},
                                                 {18, 140},
                                                 {18, 193},
                                                 {18, 208},
                                                 {18, 267},
                                                 {18, 297},
                                                 {18, 282}}};
constexpr std::array<Point, 9> pixel_buttons{{{22, 120},
                                              {22, 135},
                                              {22, 150},
                                              {22, 165},
                                              {22, 235},
                                              {22, 250},
                                              {22, 335},
                                              {22, 365},
                                              {22, 350}}};

constexpr ImagePlacement hidden{};
constexpr ImagePlacement shown_at(int x, int y) { return {true, {x, y}}; }

// Columns: Image1 (the numbered extension piece), Image2 (its main piece), Image3, Image4.
constexpr ruler::LayoutTable layout{{
    {.window = {51, 331},
     .images = {shown_at(1, 333), shown_at(1, 0), hidden, hidden},
     .buttons = numbered_buttons},
    {.window = {51, 579},
     .images = {shown_at(1, 320), shown_at(1, 0), hidden, hidden},
     .buttons = numbered_buttons},
    {.window = {59, 400},
     .images = {hidden, hidden, shown_at(1, 0), shown_at(1, 403)},
     .buttons = pixel_buttons},
    {.window = {59, 600},
     .images = {hidden, hidden, shown_at(1, 0), shown_at(1, 393)},
     .buttons = pixel_buttons},
}};

}  // namespace

ruler::RulerDescription description() {
    return {
        // The window as it was designed, 104 wide; FormCreate narrows it to
        // 51 before it is first shown, so it is centred as 51 wide.
        .client_size = {104, 331},
        .pictures = {{
            {.number = 2, .control_size = {50, 497}, .drawing = numbered_main_piece},
            {.number = 1, .control_size = {50, 252}, .drawing = numbered_extension_piece},
            {.number = 3, .control_size = {58, 400}, .drawing = pixel_main_piece},
            {.number = 4, .control_size = {58, 252}, .drawing = pixel_extension_piece},
        }},
        .glyphs = glyph_strips(),
        .hints = {"", "", "", "", "Spanbar", "Quit", "OnTop", "Expand", ""},
        .layout = layout,
        .sibling_file_name = "Spanbar.exe",
        .icon = program_icon(),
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
