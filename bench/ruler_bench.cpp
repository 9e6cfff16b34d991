// Start-up and paint costs: building a form, composing a whole face, and
// repainting the part of it a click changes.
#include <benchmark/benchmark.h>

#include "dropbar/form1.h"
#include "ruler/system_colors.h"
#include "spanbar/form1.h"

namespace {

template <class Form>
void create_form(benchmark::State& state) {
    for (auto _ : state) {
        Form form;
        form.FormCreate();
        benchmark::DoNotOptimize(form.Width());
    }
}

template <class Form>
void compose_lengthened_pixel_face(benchmark::State& state) {
    Form form;
    form.FormCreate();
    form.enter_layout_state({.pixel_scale = true, .lengthened = true});
    ruler::Bitmap canvas(form.Width(), form.Height());
    for (auto _ : state) {
        form.paint(canvas, ruler::fixed_system_colors, canvas.bounds());
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
}

// What a nudge repaints: the button's look, over the scale picture under it.
template <class Form>
void repaint_nudge_button(benchmark::State& state) {
    Form form;
    form.FormCreate();
    ruler::Bitmap canvas(form.Width(), form.Height());
    const ruler::Rect area = form.button(ruler::RulerButton::nudge_left).BoundsRect();
    canvas.limit_drawing(area);
    for (auto _ : state) {
        form.paint(canvas, ruler::fixed_system_colors, area);
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
}

BENCHMARK(create_form<spanbar::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(create_form<dropbar::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(compose_lengthened_pixel_face<spanbar::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(compose_lengthened_pixel_face<dropbar::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaint_nudge_button<spanbar::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaint_nudge_button<dropbar::TForm1>)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
