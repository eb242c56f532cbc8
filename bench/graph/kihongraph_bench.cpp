// Rendering of the two graph kinds on a bitmap of the graph panel's size, with the markers on.
#include <benchmark/benchmark.h>

#include "graph/kihongraph.h"
#include "platform/controls.h"
#include "platform/qt_canvas.h"

namespace varnoka {
namespace {

using Renderer = void (*)(Canvas&, const histpara&, const GraphRect&, const countdata&);

void Render(benchmark::State& state, Renderer draw) {
  const auto classes = static_cast<std::int32_t>(state.range(0));
  const histpara para{.ClassMin = 0,
                      .ClassWidth = 1,
                      .DataMin = 0,
                      .DataMax = classes - 1.0,
                      .DataCount = 0,
                      .ClassCount = classes,
                      .TickStep = 5,
                      .YUnit = "人",
                      .XUnit = "cm",
                      .Mean = classes / 2.0,
                      .Median = classes / 3.0,
                      .ShowMarkers = true};
  countdata counts(classes + 1);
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
