// Rendering of the graph kinds on a bitmap of the graph panel's size, with the markers on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/graph/dot_plot.h"
#include "core/graph/graph_renderers.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/qt_canvas.h"

namespace varnoka {
namespace {

using Renderer = void (*)(Canvas&, const GraphRecord&, const GraphRect&, const ClassFrequencies&);

void Render(benchmark::State& state, Renderer draw) {
  const auto classes = static_cast<std::int32_t>(state.range(0));
  const GraphRecord record{.class_min = 0,
                           .class_width = 1,
                           .data_min = 0,
                           .data_max = classes - 1.0,
                           .data_count = 0,
                           .class_count = classes,
                           .tick_step = 5,
                           .y_unit = "人",
                           .x_unit = "cm",
                           .mean = classes / 2.0,
                           .median = classes / 3.0,
                           .show_markers = true};
  ClassFrequencies counts(classes + 1);
  for (std::int32_t i = 1; i <= classes; ++i) counts[i] = (i * 7919) % 50;
  QImage bitmap = MakeImage(289, 225);
  QtCanvas canvas(&bitmap);
  for (auto _ : state) draw(canvas, record, {0, 0, 289, 225}, counts);
}

void BM_DrawHistogram(benchmark::State& state) { Render(state, DrawHistogram); }
void BM_DrawFrequencyPolygon(benchmark::State& state) { Render(state, DrawFrequencyPolygon); }
BENCHMARK(BM_DrawHistogram)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrequencyPolygon)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The dot plot of n heights from 140 cm to 180 cm to 0.1 cm in eight classes of 5 cm: stacks a dot's
// width apart, the dots made smaller until the tallest fits; a million values give the note instead.
void BM_DrawDotPlot(benchmark::State& state) {
  const auto count = static_cast<std::int64_t>(state.range(0));
  auto values = std::make_shared<std::vector<double>>();
  for (std::int64_t i = 0; i < count; ++i) values->push_back(140 + static_cast<double>(i * 7919 % 400) / 10);
  std::sort(values->begin(), values->end());
  const GraphRecord record{.class_min = 140,
                           .class_width = 5,
                           .class_count = 8,
                           .mean = 160,
                           .median = 160,
                           .show_markers = true,
                           .sorted_values = values};
  QImage bitmap = MakeImage(289, 225);
  QtCanvas canvas(&bitmap);
  for (auto _ : state) DrawDotPlot(canvas, record, {0, 0, 289, 225}, {});
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawDotPlot)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
