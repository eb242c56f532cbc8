// Rendering of the two graph kinds on a bitmap of the graph panel's size, with the markers on.
#include <benchmark/benchmark.h>

#include "graph/kihongraph.h"
#include "platform/controls.h"
#include "platform/qt_canvas.h"

namespace varnoka {
namespace {

using Renderer = void (*)(Canvas&, const GraphRecord&, const GraphRect&, const ClassFrequencies&);

// Shared body of both benchmarks: record, counts and bitmap are made before the timed loop, so
// only the draw call is measured. Each iteration draws over the picture of the one before.
void Render(benchmark::State& state, Renderer draw) {
  const auto classes = static_cast<std::int32_t>(state.range(0));
  // With 10 classes the data run from 0 to 9, the mean is 5 and the median about 3.3, so the two
  // markers stand apart.
  const GraphRecord para{.class_min = 0,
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
  // Classes count from 1 and entry 0 is not filled. The heights jump about within 0 to 49: 19, 38,
  // 7 for the first three.
  for (std::int32_t i = 1; i <= classes; ++i) counts[i] = (i * 7919) % 50;
  QImage bitmap = MakeBitmap(289, 225);
  QtCanvas canvas(&bitmap);
  for (auto _ : state) draw(canvas, para, {0, 0, 289, 225}, counts);
}

void BM_DrawHistogram(benchmark::State& state) { Render(state, DrawHistogram); }
void BM_DrawFrequencyPolygon(benchmark::State& state) { Render(state, DrawFrequencyPolygon); }
BENCHMARK(BM_DrawHistogram)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrequencyPolygon)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varnoka
